/*
 * Switches between an unarmoured patrol and an armoured watch that breaks into dashes. Each frame
 * CollisionChecks refreshes the sight and back rays, and Update then picks a branch from them.
 * Outside detection it walks; inside, a moving player or something at its back starts a dash, and
 * otherwise it stands and watches. currentState keeps a running dash from being started again, and
 * the AttackDuration routine sets it back to Idle when the dash time is over.
 */
#include "game/enemies/Enemy_MiniRex.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/PlayerManager.h"
#include "game/environment/Breakable.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace ff {

namespace {
constexpr float DashLength = 1;       // seconds of one dash before it watches again
constexpr float MovingSpeed = 0.1f;   // units a second of the player that count as moving
constexpr float SamePoint = 0.00001f; // units: two points this close count as one
} // namespace

void Enemy_MiniRex::Start() {
    Enemy::Start();
    invincible = false;
}

void Enemy_MiniRex::Update(float dt) {
    if (!isActive) return;
    CheckPlayerInRanger();
    CollisionChecks();
    if (!playerDetected) {
        // Losing sight of the player drops the armour at once, even in the middle of a dash.
        invincible = false;
        WalkAround(dt);
        if (anim) {
            anim->SetBool("detected", false);
            anim->SetBool("isIdle", false);
        }
        return;
    }
    // Detection already needs player, so at this point it is playerRb that is missing, typically
    // on the first sighting. The body is then kept for later frames.
    if (!player || !playerRb) {
        if (auto* manager = PlayerManager::instance().Get())
            if (Object* current = manager->currentPlayer.Get()) {
                player = current;
                playerRb = current->Get<Body>();
            }
    }
    if (anim) anim->SetBool("detected", true);
    Body* body = playerRb.Get();
    // Only sideways speed counts, so a straight jump does not provoke it. A speed of 0.05 passes
    // as standing still, and so does a player without a body.
    bool playerMoving = body && std::abs(body->Velocity().x) > MovingSpeed;
    if (playerMoving || backWallDetected || backBreakableDetected) {
        if (currentState != EnemyState::Attacking) {
            AttackPlayer();
            currentState = EnemyState::Attacking;
        }
        return;
    }
    // A player that stops mid-dash ends the dash at once; on that frame the watch step runs twice.
    if (currentState != EnemyState::Idle) {
        Idle(dt);
        currentState = EnemyState::Idle;
    }
    Idle(dt);
    if (wallDetected) Flip();
}

// Also settles playerDetected, which is why Update calls it before choosing a branch.
void Enemy_MiniRex::CollisionChecks() {
    Enemy::CollisionChecks();
    playerDetected = IsPlayerWithinRange();
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    // Both rays run the way the rex faces, so the placing of their check objects decides which
    // side is probed.
    Vec2 forward{static_cast<float>(facingDirection), 0};
    Object* wallFrom = backWallCheck.Get();
    backWallDetected = wallFrom && static_cast<bool>(physics->Raycast(wallFrom->Position(), forward,
                                                                      backWallCheckDistance, whatIsGround));
    Object* propFrom = backBreakableCheck.Get();
    backBreakableDetected =
        propFrom && static_cast<bool>(physics->Raycast(propFrom->Position(), forward, backBreakableDistance,
                                                       whatIsBreakable));
}

// Inside the watch box, and no ground or wall between the two.
bool Enemy_MiniRex::IsPlayerWithinRange() const {
    Object* target = player.Get();
    Object* box = playerIdleDetection.Get();
    if (!target || !box) return false;
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    if (physics->OverlapBox(box->Position(), {detectionWidth, detectionHeight}, 0, whatIsPlayer).empty())
        return false;
    Vec2 from = GetObject().Position();
    Vec2 towards = target->Position() - from;
    float distance = glm::length(towards);
    // Guards the division below, which has no direction to give when the two points coincide.
    if (distance <= SamePoint) return true;
    // The ray ends at the player, so ground behind it does not count: with the player 3 units
    // away, a wall at 4 units leaves the view open.
    return !physics->Raycast(from, towards / distance, distance, whatIsGround);
}

// One push, not held: the dash runs out on its own and a moving player draws a new one every second.
void Enemy_MiniRex::AttackPlayer() {
    invincible = true;
    // Keeps the vertical speed, so a dash begun in the air goes on falling or rising.
    SetVelocity({detectionSpeed * facingDirection, Velocity().y});
    if (anim) {
        anim->SetBool("isIdle", false);
        anim->SetBool("isAttacking", true);
    }
    StartRoutine(AttackDuration());
    SmashBreakables();
}

void Enemy_MiniRex::Idle(float dt) {
    invincible = true;
    SetVelocity({0, 0});
    if (anim) {
        anim->SetBool("isIdle", true);
        anim->SetBool("isAttacking", false);
    }
    // Advances only while watching and is kept through dashes and patrols. With an idleFlipTime of
    // 3, after 2 seconds of watching and a dash, the turn comes 1 second into the next watch.
    idleTimer += dt;
    if (idleTimer >= idleFlipTime) {
        Flip();
        idleTimer = 0;
    }
}

Routine Enemy_MiniRex::AttackDuration() {
    co_await Seconds(DashLength);
    currentState = EnemyState::Idle;
}

// Every prop in the circle at its snout, on any layer.
void Enemy_MiniRex::SmashBreakables() {
    Object* at = breableDestroyCheck.Get();
    if (!at) return;
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    for (Collider* collider : physics->OverlapCircle(at->Position(), breableDestroyCheckRadius))
        if (Breakable* prop = collider->GetObject().Get<Breakable>()) prop->DestroyObject();
}

// Stops the movement only. State and armour stay as they were, so an interrupted dash gets no new
// push until the state has gone back to Idle.
void Enemy_MiniRex::EnemyHit() { SetVelocity({0, 0}); }

void Enemy_MiniRex::PlayScreenShake() { ShakeIfInRange(PlayerManager::ShakeSize::ExtraSmall); }

void Enemy_MiniRex::PlayBigScreenShake() { ShakeIfInRange(PlayerManager::ShakeSize::Medium); }

void Enemy_MiniRex::ShakeIfInRange(PlayerManager::ShakeSize size) {
    if (!playerInRange) return;
    if (auto* manager = PlayerManager::instance().Get()) manager->ScreenShake(facingDirection, size);
}

void Enemy_MiniRex::DrawOutlines(DebugDraw& draw) const {
    Enemy::DrawOutlines(draw);
    const Colour seen{0, 1, 0, 1}, clear{1, 0.6f, 0.2f, 1};
    if (Object* box = playerIdleDetection.Get())
        draw.Box(box->Position(), {detectionWidth, detectionHeight}, playerDetected ? seen : clear);
    Vec2 forward{static_cast<float>(facingDirection), 0};
    if (Object* at = backWallCheck.Get())
        draw.Ray(at->Position(), forward, backWallCheckDistance, backWallDetected ? seen : clear);
    if (Object* at = breableDestroyCheck.Get()) draw.Circle(at->Position(), breableDestroyCheckRadius, clear);
}

} // namespace ff
