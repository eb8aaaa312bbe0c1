#pragma once

#include "engine/base/math.h"
#include "engine/scene/schema.h"

namespace ff {

class World;

/// The range check that gates the sounds and shakes of enemies, traps, platforms and the turtle: whether any
/// collider on `mask` lies within `radius` of `centre`.
bool AnyWithin(World& world, Vec2 centre, float radius, LayerMask mask);

} // namespace ff
