/*
 * Drives a flyer whose height comes from separate flaps, not from steady lift. Update refreshes
 * the sensors, then takes one path: stunned, diving or flying. While flying it only picks
 * flyForce; the speed itself is set when a clip event calls Flap. A dive ends in StunVorak when
 * the ground is sensed, and the end of the stun goes back through Flap, which restores the armour.
 */
#include "game/boss/Enemty_VorakPhaseTwo.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/RangeCheck.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerManager.h"

namespace ff {

namespace {
constexpr float StunFlapFactor = 4;

// An unassigned marker falls back to the object's own position, so the sensors and the debug
// drawing use the same origin.
Vec2 PositionOr(const Ref<Object>& point, const Object& fallback) {
    Object* at = point.Get();
    return at ? at->Position() : fallback.Position();
}
} // namespace

void Enemty_VorakPhaseTwo::Start() {
    Enemy::Start();
    invincible = true;
    flyForce = flyUpforce;
}

void Enemty_VorakPhaseTwo::CollisionChecks() {
    Enemy::CollisionChecks();
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    Vec2 centre = GetObject().Position();
    // Three separate probes: a ray up for the ceiling, a ray down that warns of the floor while
    // flying, and a small circle that tells when a dive has landed.
    ceillingDetected = static_cast<bool>(physics->Raycast(centre, {0, 1}, ceillingDistance, whatIsGround));
    flyGroundDetected = static_cast<bool>(
        physics->Raycast(PositionOr(flyGroundCheck, GetObject()), {0, -1}, groundDistance, whatIsGround));
    diveGroundDetected =
        AnyWithin(GetWorld(), PositionOr(diveGroundCheck, GetObject()), groundCheckRadius, whatIsGround);
}

void Enemty_VorakPhaseTwo::Update(float dt) {
    if (!isActive) return;
    // The sensors come first because every branch below decides on this frame's results.
    CollisionChecks();
    CheckPlayerInRanger();
    if (isStunned) {
        UpdateStun(dt);
        return;
    }
    // Runs before the dive check, so the timed turn goes on during a dive but pauses during a
    // stun.
    UpdateFlipTimer(dt);
    if (isDiving) {
        UpdateDive(dt);
    } else {
        playerDetected = PlayerInCircle(playerCheck, checkRadius);
        if (playerDetected && player) {
            canFly = false;
            isDiving = true;
            // Loaded once per dive: while isDiving is set, the detection branch is not reached, so
            // the wind-up cannot start over.
            diveWindUpCounter = diveWindUp;
            SetVelocity({0, 0});
        }
    }
    if (isDiving) return;
    // Between floor and ceiling neither test holds and the last choice stays. With 6 up and -3
    // down it flaps at 6 until the ceiling is sensed, then at -3 until the floor is. The floor
    // wins if both are sensed.
    if (flyGroundDetected)
        flyForce = flyUpforce;
    else if (ceillingDetected)
        flyForce = flyDownforce;
    if (wallDetected) Flip();
}

// A hit during the stun would knock it off the ground with its gravity gone: it is held where it fell.
void Enemty_VorakPhaseTwo::UpdateStun(float dt) {
    SetVelocity({0, 0});
    stunTimeCounter -= dt;
    if (stunTimeCounter > 0) return;
    if (anim) anim->SetBool("isStunned", false);
    // Flap, reached through this call, is what clears isStunned and makes it invincible again.
    FlyUpEvent();
}

void Enemty_VorakPhaseTwo::UpdateFlipTimer(float dt) {
    if (!useFlipTimer) return;
    flipTimer -= dt;
    if (flipTimer > 0) return;
    Flip();
    flipTimer = flipInterval;
}

// It hangs still through the wind-up, wings raised, then drops.
void Enemty_VorakPhaseTwo::UpdateDive(float dt) {
    if (anim) anim->SetBool("isDiving", true);
    // The ground test is not reached during the wind-up, so a dive begun close to the floor still
    // hangs for its full time.
    if (diveWindUpCounter > 0) {
        diveWindUpCounter -= dt;
        SetVelocity({0, 0});
        return;
    }
    SetVelocity({0, -diveSpeed});
    if (diveGroundDetected) StunVorak();
}

void Enemty_VorakPhaseTwo::FlyUpEvent() { Flap(flyForce); }
void Enemty_VorakPhaseTwo::StunFlyUpEvent() { Flap(flyForce * StunFlapFactor); }

// A clip event may arrive in mid-dive. The speed is then left alone, or the flap would lift it out
// of its drop.
void Enemty_VorakPhaseTwo::Flap(float verticalSpeed) {
    isStunned = false;
    invincible = true;
    canFly = true;
    if (!isDiving) SetVelocity({speed * facingDirection, verticalSpeed});
}

void Enemty_VorakPhaseTwo::StunVorak() {
    invincible = false;
    canFly = false;
    // Cleared so that the flap ending the stun may set a speed again.
    isDiving = false;
    isStunned = true;
    stunTimeCounter = stunTime;
    SetVelocity({0, 0});
    if (anim) {
        anim->SetBool("isDiving", false);
        anim->SetBool("isStunned", true);
    }
    GetObject().SetLocalRotation(0);
    // With no effect assigned, the method ends here, before the shake and the sound.
    if (explosionEffect.Empty()) return;
    GetWorld().Instantiate(explosionEffect.path, GetObject().Position());
    if (!playerInRange) return;
    PlayerManager::instance()->ScreenShake(-facingDirection, PlayerManager::ShakeSize::Medium);
    AudioManager::instance()->PlaySFX(Sfx::BossStunned);
}

// Every hit, refused or not, stops it dead for good; a stunned one loses exactly one point.
void Enemty_VorakPhaseTwo::Damage(int /*damageAmount*/, bool /*bypassInvincibility*/) {
    canFly = false;
    SetVelocity({0, 0});
    if (rb) rb->SetGravityScale(0);
    // The caller's bypass request is dropped along with its amount: a hit of 5 that asks to bypass
    // goes on as 1 without bypass.
    Enemy::Damage(1, false);
}

void Enemty_VorakPhaseTwo::DrawOutlines(DebugDraw& draw) const {
    Enemy::DrawOutlines(draw);
    const Colour seen{0, 1, 0, 1}, clear{1, 0.3f, 0.3f, 1};
    Vec2 centre = GetObject().Position();
    draw.Ray(centre, {0, 1}, ceillingDistance, ceillingDetected ? seen : clear);
    draw.Ray(PositionOr(flyGroundCheck, GetObject()), {0, -1}, groundDistance,
             flyGroundDetected ? seen : clear);
    draw.Circle(PositionOr(diveGroundCheck, GetObject()), groundCheckRadius,
                diveGroundDetected ? seen : clear);
    draw.Circle(PositionOr(playerCheck, GetObject()), checkRadius,
                playerDetected ? Colour{1, 0.5f, 0, 1} : Colour{1, 1, 0, 0.5f});
}

} // namespace ff
