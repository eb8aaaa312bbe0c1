/*
 * Update picks one behaviour a frame, in the order stun, charge, patrol, and returns as soon as
 * one has run. The flag aggresive spans the wind-up and the run, and windUpCounter tells the two
 * apart. A wall leads from Charge to StunAgainstWall, after which UpdateStun counts down and hands
 * back to the patrol.
 */
#include "game/boss/Enemy_VorakPhaseOne.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/PlayerManager.h"
#include "game/spawners/HazardSpawner.h"

namespace ff {

void Enemy_VorakPhaseOne::Start() {
    Enemy::Start();
    invincible = true;
}

void Enemy_VorakPhaseOne::Update(float dt) {
    if (!isActive) return;
    CollisionChecks();
    CheckPlayerInRanger();
    if (anim) anim->SetFloat("xVelocity", Velocity().x);
    if (isStunned) {
        UpdateStun(dt);
        return;
    }
    if (playerDetection) {
        playerDetected = PlayerInCircle(playerCheck, checkRadius);
        // The test on aggresive loads the wind-up once per charge. Without it, a player staying in
        // the circle would refill the counter each frame and the run would never begin.
        if (playerDetected && player && !aggresive) {
            aggresive = true;
            windUpCounter = chargeWindUp;
        }
        // Losing the ground ahead calls off the wind-up or the run and turns it round.
        if (aggresive && !groundDetected) {
            Flip();
            aggresive = false;
            return;
        }
        if (aggresive) {
            Charge(dt);
            return;
        }
    }
    // Gives the armour back after a stun, since UpdateStun leaves invincible false on its last
    // frame.
    invincible = true;
    WalkAround(dt);
}

void Enemy_VorakPhaseOne::UpdateStun(float dt) {
    invincible = false;
    SetVelocity({0, 0});
    stunTimeCounter -= dt;
    if (stunTimeCounter > 0) return;
    isStunned = false;
    aggresive = false;
    Flip();
    if (anim) {
        anim->SetBool("isStunned", false);
        // Charge sets this trigger each frame, so one may still be pending; left set, it could
        // play the charge clip again after the stun.
        anim->ResetTrigger("Charge");
    }
}

// The wind-up holds it in place with its head lowered; then it runs until a wall stops it.
void Enemy_VorakPhaseOne::Charge(float dt) {
    invincible = true;
    if (anim) anim->SetTrigger("Charge");
    // With a wind-up of 0.5 s and frames of 0.25 s it holds for two frames and runs in the third.
    // The vertical speed is kept so that it can still fall.
    if (windUpCounter > 0) {
        windUpCounter -= dt;
        SetVelocity({0, Velocity().y});
        return;
    }
    SetVelocity({chargeSpeed * facingDirection, Velocity().y});
    if (wallDetected) StunAgainstWall();
}

void Enemy_VorakPhaseOne::StunAgainstWall() {
    invincible = false;
    isStunned = true;
    stunTimeCounter = stunTime;
    if (anim) anim->SetBool("isStunned", true);
    SetVelocity({0, 0});
    aggresive = false;
    if (playerInRange)
        PlayerManager::instance()->ScreenShake(-facingDirection, PlayerManager::ShakeSize::Large);
    if (HazardSpawner* rain = hazardSpawner.Get()) rain->ActivateSpawner();
}

// The effect stays: it ends itself.
void Enemy_VorakPhaseOne::PlayDeathFX() {
    if (deathFX.Empty()) return;
    // The copy takes over the mirroring too, so that it faces the way the body did.
    if (Object* effect = GetWorld().Instantiate(deathFX.path, GetObject().Position(), GetObject().Rotation()))
        effect->SetMirrored(GetObject().WorldMirrored());
}

void Enemy_VorakPhaseOne::DrawOutlines(DebugDraw& draw) const {
    Enemy::DrawOutlines(draw);
    Object* at = playerCheck.Get();
    draw.Circle(at ? at->Position() : GetObject().Position(), checkRadius,
                playerDetected ? Colour{1, 0.5f, 0, 1} : Colour{1, 1, 0, 0.5f});
}

} // namespace ff
