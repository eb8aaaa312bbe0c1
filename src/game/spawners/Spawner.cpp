/*
 * Places a row of copies and draws its outline, both through SpawnPosition so that the drawing
 * matches the result.
 */
#include "game/spawners/Spawner.h"

#include "engine/base/debug_draw.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ff {

namespace {
constexpr float MarkRadius = 1; // units, round each place a copy appears
} // namespace

Vec2 Spawner::SpawnPosition(int index) const {
    // From {4, 2} with offset {1, 0}, index 3 lands at {7, 2}. The spawner's rotation turns the
    // copies, not the row.
    return GetObject().Position() + spawnOffset * static_cast<float>(index);
}

void Spawner::SpawnObjects() {
    float rotation = GetObject().Rotation();
    for (int i = 0; i < spawnCount; ++i)
        GetWorld().Instantiate(objectToSpawn.path, SpawnPosition(i), rotation);
}

void Spawner::DrawOutlines(DebugDraw& draw) const {
    for (int i = 0; i < spawnCount; ++i) draw.Circle(SpawnPosition(i), MarkRadius, gizmoColor);
}

} // namespace ff
