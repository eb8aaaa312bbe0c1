/*
 * Finds the smallest origin height among a world's terrains and returns it less KillLineDepth:
 * grounds at 4 and -3 give -23.
 */
#include "game/common/KillLine.h"

#include "engine/graphics/terrain.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace ff {

std::optional<float> KillLine(const World& world) {
    std::optional<float> lowest;
    for (const Terrain* ground : world.FindAllByType<Terrain>(true)) {
        float bottom = ground->origin.y; // a world position already
        lowest = lowest ? std::min(*lowest, bottom) : bottom;
    }
    if (!lowest) return std::nullopt;
    return *lowest - KillLineDepth;
}

} // namespace ff
