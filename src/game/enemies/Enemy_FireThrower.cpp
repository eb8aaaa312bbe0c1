#include "game/enemies/Enemy_FireThrower.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/scene/world.h"
#include "game/common/Shots.h"

namespace ff {

namespace {
constexpr float ShotLifetime = 5; // seconds
} // namespace

// Its walk reads the rays of the frame before, so it looks once before its first step: with no rays yet it
// would take the ground under it for a ledge and turn about for nothing.
void Enemy_FireThrower::Start() {
    Enemy::Start();
    CollisionChecks();
}

void Enemy_FireThrower::Update(float dt) {
    if (!isActive) return;
    if (anim) anim->SetFloat("xVelocity", Velocity().x);
    WalkAround(dt);
    CollisionChecks();
    CheckPlayerInRanger();
    attackCoolDownCounter -= dt;
    playerDetected = PlayerInCircle(playerCheck, checkRadius);
    if (!playerDetected || attackCoolDownCounter >= 0) return;
    attackCoolDownCounter = attackCooldown;
    if (anim) anim->SetTrigger("attack");
}

void Enemy_FireThrower::AttackEvent() {
    if (Object* origin = bulletOrigin.Get())
        LobArcBullet(GetWorld(), bulletPrefab, *origin, static_cast<float>(facingDirection), ShotLifetime);
}

void Enemy_FireThrower::DrawOutlines(DebugDraw& draw) const {
    Enemy::DrawOutlines(draw);
    if (Object* at = playerCheck.Get())
        draw.Circle(at->Position(), checkRadius,
                    playerDetected ? Colour{1, 0.3f, 0.3f, 1} : Colour{1, 1, 0, 1});
}

} // namespace ff
