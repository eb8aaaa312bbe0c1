/*
 * Makes projectiles from templates on behalf of a shooter. Both firing functions instantiate the
 * template at the shooter's position, let ShotOf pick out the projectile component, set it moving
 * and schedule the object's removal. An unset template gives null without a log line, so callers
 * have to check the result.
 */
#include "game/common/Shots.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/enemies/ArcBullet.h"
#include "game/enemies/Bullet.h"

namespace ff {

namespace {
// The shot's component, or null with the fault reported and the made object taken away again.
template <typename T> T* ShotOf(World& world, Object* made, const TemplateRef& shot, const char* kind) {
    if (!made) return nullptr;
    if (T* component = made->Get<T>()) return component;
    log::Error("shot '{}' carries no {}", shot.path, kind);
    // The callers return before scheduling a removal, so without this the useless object would
    // stay in the world.
    world.Remove(*made);
    return nullptr;
}
} // namespace

Bullet* FireBullet(World& world, const TemplateRef& shot, const Object& origin, Vec2 velocity,
                   float lifetime) {
    if (shot.Empty()) return nullptr;
    Object* made = world.Instantiate(shot.path, origin.Position(), origin.Rotation());
    Bullet* bullet = ShotOf<Bullet>(world, made, shot, "Bullet");
    if (!bullet) return nullptr;
    // Strictly below zero, so a shot fired straight up or down stays unmirrored.
    made->SetMirrored(velocity.x < 0); // shots are drawn flying along +x (or straight down)
    bullet->SetupSpeed(velocity.x, velocity.y);
    world.Remove(*made, lifetime);
    return bullet;
}

ArcBullet* LobArcBullet(World& world, const TemplateRef& shot, const Object& origin, float direction,
                        float lifetime) {
    if (shot.Empty()) return nullptr;
    Object* made = world.Instantiate(shot.path, origin.Position());
    ArcBullet* bullet = ShotOf<ArcBullet>(world, made, shot, "ArcBullet");
    if (!bullet) return nullptr;
    bullet->Launch(direction);
    world.Remove(*made, lifetime);
    return bullet;
}

} // namespace ff
