#include "game/enemies/Enemy_Snort.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/AudioManager.h"

namespace ff {

namespace {
constexpr float LargestWakeDelay = 2; // seconds
} // namespace

// A second wake-up call on top of the base one: it becomes active at whichever comes first.
void Enemy_Snort::Start() {
    Enemy::Start();
    Invoke("ActivateEnemy", GetWorld().GetRandom().Range(0.0f, LargestWakeDelay));
}

// The walk acts on the rays of the frame before.
void Enemy_Snort::Update(float dt) {
    if (!isActive) return;
    // Its first walk would otherwise act on rays never cast, find no ground and turn about on the spot.
    if (!sensed) CollisionChecks();
    sensed = true;
    if (anim) {
        anim->SetFloat("xVelocity", Velocity().x);
        anim->SetBool("isStunned", !canMove);
    }
    WalkAround(dt);
    CollisionChecks();
    CheckPlayerInRanger();
}

void Enemy_Snort::Damage(int damageAmount, bool bypassInvincibility) {
    if (invincible && !bypassInvincibility) return;
    canMove = false;
    if (hitSFX >= 0) AudioManager::instance()->PlaySFX(hitSFX);
    StartRoutine(DisableDamageColliders(hitColliderDisableTime));
    StartRoutine(FlashEffect());
    // Each hit holds it still for the whole stun: an earlier hit's wake-up must not cut a later one short.
    StopRoutine(stunRoutine);
    stunRoutine = StartRoutine(ReenableMovement(movementStunDuration));
    enemyHealth -= damageAmount;
    if (enemyHealth > 0) return;
    DropFruits();
    PlayDeathFX();
    PlayDeathBitsFX();
    GetWorld().Remove(GetObject());
}

Routine Enemy_Snort::ReenableMovement(float delay) {
    co_await Seconds(delay);
    canMove = true;
}

} // namespace ff
