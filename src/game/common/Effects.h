#pragma once

#include "engine/base/math.h"

#include <string>

namespace ff {

class Object;
class World;

/// Makes a one-shot effect from its template at `at`, turned by `degrees`, starts every particle system in it
/// and removes it after `lifetime` seconds. An empty path makes nothing and gives null.
Object* SpawnEffect(World& world, const std::string& templatePath, Vec2 at, float degrees, float lifetime);

} // namespace ff
