#include "game/enemies/Enemy_FlyBird.h"

#include "engine/scene/object.h"

namespace ff {

namespace {
constexpr float HitStun = 5;              // seconds a hit holds it still
constexpr float SamePointDistance = 0.1f; // units
} // namespace

void Enemy_FlyBird::Start() {
    Swooper::Start();
    initialFacingDirection = facingDirection;
}

void Enemy_FlyBird::BeforeMoving(float dt) {
    if (canCauseDamage) return;
    damageCooldownTimer -= dt;
    if (damageCooldownTimer <= 0) canCauseDamage = true;
}

void Enemy_FlyBird::ComeToRest() {
    Swooper::ComeToRest();
    bool onePerch =
        idlePoint.size() >= 2 && Distance(IdlePointPosition(0), IdlePointPosition(1)) < SamePointDistance;
    if (onePerch && facingDirection != initialFacingDirection) Flip();
}

void Enemy_FlyBird::HitPlayer() {
    if (!canCauseDamage) return;
    canCauseDamage = false;
    damageCooldownTimer = damageCooldown;
}

// However hard the hit, it costs one; and it holds the bird in the air (no movement, no looking) a while.
void Enemy_FlyBird::Damage(int /*damageAmount*/, bool /*bypassInvincibility*/) {
    Enemy::Damage(1, false);
    idleTimeCounter = HitStun;
}

} // namespace ff
