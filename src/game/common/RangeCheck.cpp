/*
 * Runs a circle overlap query on the world's physics system; a world without one answers false.
 */
#include "game/common/RangeCheck.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace ff {

bool AnyWithin(World& world, Vec2 centre, float radius, LayerMask mask) {
    auto* physics = world.FindSystem<PhysicsWorld>();
    return physics && !physics->OverlapCircle(centre, radius, mask).empty();
}

} // namespace ff
