/*
 * Picks one of stun, patrol or charge each frame, after refreshing the rays they depend on.
 * isStunned overrides the rest until its counter runs out, and aggresive carries a charge from
 * frame to frame. A charge ends at a ledge with a turn, or at a wall with a stun.
 */
#include "game/enemies/Enemy_Raptor.h"

#include "engine/animation/animator.h"
#include "game/core/PlayerManager.h"

namespace ff {

void Enemy_Raptor::Update(float dt) {
    if (!isActive) return;
    CollisionChecks();
    CheckPlayerInRanger();
    if (anim) anim->SetFloat("xVelocity", Velocity().x);
    if (isStunned) {
        SetVelocity({0, 0});
        stunTimeCounter -= dt;
        if (stunTimeCounter <= 0) EndStun();
        return;
    }
    // Facing open space it sees nothing, and so never charges.
    if (!playerDetection) {
        WalkAround(dt);
        return;
    }
    playerDetected = PlayerInCircle(playerCheck, checkRadius);
    if (playerDetected && player) aggresive = true;
    if (!aggresive) {
        WalkAround(dt);
        return;
    }
    // Tested before Charge, so it turns at a ledge without another push forward.
    if (!groundDetected) {
        Flip();
        aggresive = false;
        return;
    }
    Charge();
}

void Enemy_Raptor::Charge() {
    SetVelocity({chargeSpeed * facingDirection, Velocity().y});
    if (anim) anim->SetTrigger("Charge");
    if (!wallDetected) return;
    isStunned = true;
    stunTimeCounter = stunTime;
    if (anim) anim->SetBool("isStunned", true);
    SetVelocity({0, 0});
    aggresive = false;
    if (playerInRange)
        PlayerManager::instance()->ScreenShake(-facingDirection, PlayerManager::ShakeSize::Medium);
}

// It comes round facing away from the wall it ran into.
void Enemy_Raptor::EndStun() {
    isStunned = false;
    aggresive = false;
    Flip();
    if (!anim) return;
    anim->SetBool("isStunned", false);
    // Charge sets this trigger on every charging frame, so one may still be pending and would
    // replay the clip after the stun.
    anim->ResetTrigger("Charge");
}

} // namespace ff
