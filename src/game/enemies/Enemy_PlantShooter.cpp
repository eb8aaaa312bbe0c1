#include "game/enemies/Enemy_PlantShooter.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/scene/world.h"
#include "game/common/Shots.h"

namespace ff {

namespace {
constexpr float ShotLifetime = 5; // seconds
} // namespace

void Enemy_PlantShooter::Start() {
    Enemy::Start();
    if (facingRight) Flip();
}

// Active or not: it guards its circle from the start.
void Enemy_PlantShooter::Update(float dt) {
    CollisionChecks();
    CheckPlayerInRanger();
    attackCoolDownCounter -= dt;
    playerDetected = PlayerInCircle(playerCheck, checkRadius);
    if (!playerDetected || attackCoolDownCounter >= 0) return;
    attackCoolDownCounter = attackCooldown;
    if (anim) anim->SetTrigger("attack");
}

void Enemy_PlantShooter::AttackEvent() {
    if (Object* origin = bulletOrigin.Get())
        LobArcBullet(GetWorld(), bulletPrefab, *origin, static_cast<float>(facingDirection), ShotLifetime);
}

void Enemy_PlantShooter::DrawOutlines(DebugDraw& draw) const {
    Enemy::DrawOutlines(draw);
    if (Object* at = playerCheck.Get())
        draw.Circle(at->Position(), checkRadius,
                    playerDetected ? Colour{1, 0.3f, 0.3f, 1} : Colour{1, 1, 0, 1});
}

} // namespace ff
