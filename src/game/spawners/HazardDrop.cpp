/*
 * Drops one hazard at a random spawn point and, if a marker template is set, puts a marker under
 * it, each with its own timed removal.
 */
#include "game/spawners/HazardDrop.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ff {

void HazardDrop::SpawnHazard() {
    if (spawnPoints.empty() || hazardPrefab.Empty()) return;
    World& world = GetWorld();
    int index = world.GetRandom().Range(0, static_cast<int>(spawnPoints.size()));
    Object* point = spawnPoints[index].Get();
    if (!point) return; // a point removed since the level was made
    Vec2 at = point->Position();
    Object* hazard = world.Instantiate(hazardPrefab.path, at);
    if (hazard && hazardLifetime > 0) world.Remove(*hazard, hazardLifetime);
    if (telegraphPrefab.Empty()) return;
    // The marker shares only the point's x: a point at {3, 6} with groundY -2.5 marks {3, -2.5}.
    if (Object* marker = world.Instantiate(telegraphPrefab.path, {at.x, groundY}))
        world.Remove(*marker, telegraphLifetime);
}

} // namespace ff
