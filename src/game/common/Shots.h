#pragma once

#include "engine/base/math.h"

namespace ff {

class ArcBullet;
class Bullet;
class Object;
class World;
struct TemplateRef;

/// Makes a `Bullet` from `shot` at `origin`, turned as `origin` is and drawn facing its flight, sets it off
/// at `velocity` (units a second) and removes it after `lifetime` seconds, whether or not it hit anything.
/// A template without a `Bullet` is reported and makes nothing; null then.
Bullet* FireBullet(World& world, const TemplateRef& shot, const Object& origin, Vec2 velocity,
                   float lifetime);

/// Makes an `ArcBullet` from `shot` at `origin`, unturned, launches it towards `direction` (-1 or +1) and
/// removes it after `lifetime` seconds. A template without an `ArcBullet` is reported; null then.
ArcBullet* LobArcBullet(World& world, const TemplateRef& shot, const Object& origin, float direction,
                        float lifetime);

} // namespace ff
