/*
 * Drives the charge from two flags: `aggresive` separates walking from charging, and a cleared
 * `invincible` marks the daze. Each active frame senses first, falls back to WalkAround while
 * there is nothing to chase, and otherwise handles ledge, wall, props and recovery in that order.
 * The animator is fed before those changes, so a daze reaches it a frame later.
 */
#include "game/enemies/Enemy_Rino.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/PlayerManager.h"
#include "game/environment/Breakable.h"

namespace ff {

void Enemy_Rino::Start() {
    Enemy::Start();
    invincible = true;
    AnimatorControllers(); // armoured from the first frame, not only once it wakes
}

void Enemy_Rino::Update(float dt) {
    if (!isActive) return;
    CollisionChecks();
    AnimatorControllers();
    CheckPlayerInRanger();
    if (!playerDetection) {
        WalkAround(dt);
        return;
    }
    if (PlayerInSight())
        aggresive = true;
    else if (!aggresive) {
        WalkAround(dt);
        return;
    }
    if (!groundDetected) {
        Flip();
        aggresive = false;
    }
    // Dazed, it keeps pressing against the wall.
    SetVelocity({agroSpeed * facingDirection, Velocity().y});
    // Testing `invincible` as well makes the daze start once; otherwise contact with the wall
    // would reset the counter each frame and it would never run out.
    if (wallDetected && invincible) {
        invincible = false;
        shockTimeCounter = shockTime;
        if (playerInRange)
            PlayerManager::instance()->ScreenShake(-facingDirection, PlayerManager::ShakeSize::Large);
    }
    if (invincible) DetectAndDestroyBreakables();
    // With a `shockTime` of 1 and frames of 0.25, the counter ends the impact frame at 0.75 and
    // reaches 0 three frames later, so the frame after that restores the armour.
    if (shockTimeCounter <= 0 && !invincible) {
        invincible = true;
        Flip();
        aggresive = false;
    }
    shockTimeCounter -= dt;
}

void Enemy_Rino::AnimatorControllers() {
    if (!anim) return;
    anim->SetBool("invincible", invincible);
    anim->SetFloat("xVelocity", Velocity().x);
}

// Every prop in the circle ahead, on any layer.
void Enemy_Rino::DetectAndDestroyBreakables() {
    Object* at = breableDestroyCheck.Get();
    Vec2 centre = at ? at->Position() : GetObject().Position();
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    for (Collider* collider : physics->OverlapCircle(centre, breableDestroyCheckRadius))
        if (Breakable* prop = collider->GetObject().Get<Breakable>()) prop->DestroyObject();
}

} // namespace ff
