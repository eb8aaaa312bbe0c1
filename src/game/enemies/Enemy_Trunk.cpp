/*
 * Alternates a timed walk and stand until the dinosaur is in sight, then suspends that cycle and
 * shoots on a cooldown. Update casts the rays first, since MoveBackwards relies on this frame's
 * `groundBehind` and `wallBehind`. A shot takes two steps: Update sets the trigger and clears
 * `canMove`, and the attack clip later calls AttackEvent to fire and ReturnMovement to release it.
 */
#include "game/enemies/Enemy_Trunk.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/common/Shots.h"

namespace ff {

namespace {
constexpr float ShotLifetime = 3;       // seconds
constexpr float HoldDistance = 3;       // units: a dinosaur seen farther off holds it still between shots
constexpr float RetreatSpeedFactor = 4; // of its walking speed
} // namespace

void Enemy_Trunk::Start() {
    Enemy::Start();
    // Left at 0, the timer would end the first walk after a single frame.
    actionTimer = moveDuration;
}

void Enemy_Trunk::CollisionChecks() {
    Enemy::CollisionChecks();
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    Object* behindFrom = groundBehindCheck.Get();
    // A missing check point counts as no ground, which bars MoveBackwards.
    groundBehind = behindFrom && static_cast<bool>(physics->Raycast(behindFrom->Position(), {0, -1},
                                                                    groundCheckDistance, whatIsGround));
    Object* wallFrom = wallCheck.Get();
    Vec2 back{static_cast<float>(-facingDirection), 0};
    wallBehind = static_cast<bool>(physics->Raycast(wallFrom ? wallFrom->Position() : GetObject().Position(),
                                                    back, wallCheckDistance, whatIsGround));
}

void Enemy_Trunk::Update(float dt) {
    if (!isActive) return;
    CollisionChecks();
    CheckPlayerInRanger();
    if (anim) anim->SetFloat("xVelocity", Velocity().x);
    Retreat(dt);
    if (playerDetection) {
        if (!canMove) SetVelocity({0, 0});
        attackCoolDownCounter -= dt;
        if (PlayerInSight()) {
            // The counter starts at 0, so the first sighting shoots at once. The test is strict:
            // with a cooldown of 2 and frames of 0.5, four frames bring it to 0 and the fifth, at
            // -0.5, shoots.
            if (attackCoolDownCounter < 0) {
                attackCoolDownCounter = attackCooldown;
                if (anim) anim->SetTrigger("attack");
                canMove = false; // its clip's ReturnMovement gives it back
            } else if (playerDetection.distance > HoldDistance) {
                // A factor of 0 stops it horizontally and keeps its vertical speed.
                MoveBackwards(0);
            }
            // Leaves `actionTimer` untouched, so the interrupted walk or stand resumes with the
            // time it had left.
            return;
        }
    }
    ManageMovementCycle(dt);
}

void Enemy_Trunk::ManageMovementCycle(float dt) {
    actionTimer -= dt;
    if (isIdle) {
        SetVelocity({0, 0});
        if (actionTimer > 0) return;
        isIdle = false;
        actionTimer = moveDuration;
        return;
    }
    WalkAround(dt);
    if (actionTimer > 0) return;
    isIdle = true;
    actionTimer = idleDuration;
}

// Only with open ground behind it; against a wall or at a ledge it keeps the velocity it has.
void Enemy_Trunk::MoveBackwards(float multiplier) {
    if (wallBehind || !groundBehind) return;
    SetVelocity({speed * multiplier * -facingDirection, Velocity().y});
}

void Enemy_Trunk::Retreat(float dt) {
    if (playerDetected && retreatTimeCounter <= 0) retreatTimeCounter = retreatTime;
    if (retreatTimeCounter <= 0) return;
    retreatTimeCounter -= dt;
    MoveBackwards(RetreatSpeedFactor);
}

void Enemy_Trunk::AttackEvent() {
    // The sign of the facing aims the shot: a `bulletSpeed` of 8 with facing -1 gives -8 along x.
    // With no origin, nothing is fired.
    if (Object* origin = bulletOrigin.Get())
        FireBullet(GetWorld(), bulletPrefab, *origin, {bulletSpeed * facingDirection, 0}, ShotLifetime);
}

void Enemy_Trunk::DrawOutlines(DebugDraw& draw) const {
    Enemy::DrawOutlines(draw);
    const Colour seen{0, 1, 0, 1}, clear{1, 0.3f, 0.3f, 1};
    if (Object* at = groundBehindCheck.Get())
        draw.Ray(at->Position(), {0, -1}, groundCheckDistance, groundBehind ? seen : clear);
    if (Object* at = wallCheck.Get())
        draw.Ray(at->Position(), {static_cast<float>(-facingDirection), 0}, wallCheckDistance,
                 wallBehind ? seen : clear);
}

} // namespace ff
