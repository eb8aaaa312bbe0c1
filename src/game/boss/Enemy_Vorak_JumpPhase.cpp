/*
 * Cycles through Idle, Jumping and Slamming, with Land closing the loop through ResetCycle. The
 * vertical speed decides when a leap turns into a slam, and the ground sensor decides when the
 * slam ends. A player inside the detection circle cuts into any state through JumpOnPlayer, which
 * restarts the leap. The facing is locked from take-off until ResetCycle. The boss controller
 * calls StartWithJump for the first leap and reads enemyHealth for the end.
 */
#include "game/boss/Enemy_Vorak_JumpPhase.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"

namespace ff {

namespace {
constexpr float ShockwaveLifetime = 1.5f; // seconds
} // namespace

// Leaves currentState alone, because StartWithJump may already have set it to Jumping; going back
// to Idle here would zero the speed and cancel the leap.
void Enemy_Vorak_JumpPhase::Start() {
    Enemy::Start();
    invincible = false;
    stateTimer = idleTime;
}

// Runs before this phase's own start-up, which opens it to hits again: the opening leap can be hit.
void Enemy_Vorak_JumpPhase::StartWithJump() {
    // Fetched here because the start-up that would otherwise supply them has not run yet.
    if (!anim) anim = GetObject().Get<Animator>();
    if (!rb) rb = GetObject().Get<Body>();
    hasJumped = false;
    hasSlammed = false;
    invincible = true;
    if (anim) anim->SetTrigger("Jump");
    SetVelocity({0, jumpForce});
    currentState = State::Jumping;
}

void Enemy_Vorak_JumpPhase::Update(float dt) {
    if (!isActive) return;
    CollisionChecks();
    CheckPlayerInRanger();
    if (!lockDirectionDuringJump) FacePlayer();
    if (anim) {
        anim->SetFloat("yVelocity", Velocity().y);
        // Outside Idle the animator is given the full idle time, so it does not see a countdown
        // that has run out.
        anim->SetFloat("idleLeft", currentState == State::Idle ? stateTimer : idleTime);
    }
    playerDetected = PlayerInCircle(playerCheck, checkRadius);
    // Comes before the switch, so the state it sets is already handled in this frame.
    if (playerDetected && player) JumpOnPlayer();
    switch (currentState) {
    case State::Idle:
        UpdateIdle(dt);
        break;
    case State::Jumping:
        UpdateJumping();
        break;
    case State::Slamming:
        UpdateSlamming();
        break;
    }
}

void Enemy_Vorak_JumpPhase::UpdateIdle(float dt) {
    SetVelocity({0, 0});
    stateTimer -= dt;
    // The timer may run below 0 in the air; the leap then waits for the ground.
    if (stateTimer > 0 || !groundDetected) return;
    Jump();
    invincible = true;
    currentState = State::Jumping;
}

// The slam comes at the top of the leap, never in the frame that first sees it rise.
void Enemy_Vorak_JumpPhase::UpdateJumping() {
    // Right after take-off the speed may not yet read as rising. Without this step, a reading of 0
    // would pass for the top of the leap and start the slam at once.
    if (!hasJumped) {
        if (Velocity().y > 0) hasJumped = true;
        return;
    }
    if (Velocity().y > 0) return;
    SlamDown();
    // Stays off through the landing and the wait, until UpdateIdle starts the next leap.
    invincible = false;
    currentState = State::Slamming;
}

void Enemy_Vorak_JumpPhase::UpdateSlamming() {
    if (groundDetected && !hasSlammed) Land();
}

void Enemy_Vorak_JumpPhase::Land() {
    PlayerManager::instance()->ScreenShake(facingDirection, PlayerManager::ShakeSize::Large);
    hasSlammed = true;
    // A missing spawn point or a failed spawn only costs the shockwave; the cycle is reset either
    // way.
    if (Object* at = shockwaveSpawnPoint.Get())
        if (Object* wave = GetWorld().Instantiate(shockwavePrefab.path, at->Position()))
            GetWorld().Remove(*wave, ShockwaveLifetime);
    ResetCycle();
}

void Enemy_Vorak_JumpPhase::FacePlayer() {
    Object* target = player.Get();
    if (!target) return;
    float x = target->Position().x, own = GetObject().Position().x;
    // At equal x it keeps its facing. A player at 3 with the boss at 5 facing 1 makes it turn.
    if ((x > own && facingDirection == -1) || (x < own && facingDirection == 1)) Flip();
}

void Enemy_Vorak_JumpPhase::JumpOnPlayer() {
    lockDirectionDuringJump = true;
    // Keeps a player who stays in the circle from being thrown every frame. As lastJumpHitTime
    // starts at -10, the first contact at time 0 counts as 10 s and passes the default 0.2.
    if (GetWorld().Time() - lastJumpHitTime < jumpHitCooldown) return;
    SetVelocity({0, jumpOnPlayerForce});
    hasJumped = false;
    hasSlammed = false;
    if (anim) anim->SetTrigger("Jump");
    currentState = State::Jumping;
    if (Object* target = player.Get())
        if (Player* dinosaur = target->Get<Player>()) dinosaur->KnockBack(GetObject());
    lastJumpHitTime = GetWorld().Time();
}

void Enemy_Vorak_JumpPhase::Jump() {
    lockDirectionDuringJump = true;
    // Unlike the opening leap, this one also moves forward, along the facing just locked.
    SetVelocity({jumpForwardSpeed * facingDirection, jumpForce});
    hasJumped = false;
    hasSlammed = false;
    if (anim) anim->SetTrigger("Jump");
}

void Enemy_Vorak_JumpPhase::SlamDown() {
    SetVelocity({0, slamForce});
    if (anim) anim->SetTrigger("Slam");
}

void Enemy_Vorak_JumpPhase::ResetCycle() {
    lockDirectionDuringJump = false;
    currentState = State::Idle;
    stateTimer = idleTime;
}

// No sound, no knockback and no death of its own: the controller watches the health.
void Enemy_Vorak_JumpPhase::Damage(int damageAmount, bool bypassInvincibility) {
    if (invincible && !bypassInvincibility) return;
    StartRoutine(FlashEffect());
    enemyHealth -= damageAmount;
    // Health may go below 0: 1 less 3 leaves -2, which the controller treats like 0.
    if (enemyHealth <= 0) StartRoutine(DisableDamageColliders(hitColliderDisableTime));
}

void Enemy_Vorak_JumpPhase::DrawOutlines(DebugDraw& draw) const {
    Enemy::DrawOutlines(draw);
    Object* at = playerCheck.Get();
    draw.Circle(at ? at->Position() : GetObject().Position(), checkRadius,
                playerDetected ? Colour{1, 0.5f, 0, 1} : Colour{1, 1, 0, 0.5f});
}

} // namespace ff
