#include "game/enemies/Enemy_Radish.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ff {

namespace {
constexpr float WalkingHeight = 1.25f; // units above the ground at most for its feet to walk
constexpr float HoverGravity = 1;
constexpr float DropGravity = 12; // it falls hard when knocked down
} // namespace

void Enemy_Radish::Start() { Enemy::Start(); }

void Enemy_Radish::Update(float dt) {
    if (!isActive) return;
    CheckPlayerInRanger();
    aggroTimeCounter -= dt;
    if (aggroTimeCounter < 0 && !groundAboveDetected) {
        SetGravity(HoverGravity);
        aggresive = false;
    }
    if (!aggresive) {
        if (groundBelowDetected && !groundAboveDetected) SetVelocity({0, flyForce});
    } else {
        float height = groundBelowDetected ? groundBelowDetected.distance : 0; // nothing below counts as 0
        if (height <= WalkingHeight) WalkAround(dt);
    }
    CollisionChecks();
    if (anim) {
        anim->SetFloat("xVelocity", Velocity().x);
        anim->SetBool("aggresive", aggresive);
    }
}

void Enemy_Radish::CollisionChecks() {
    Enemy::CollisionChecks();
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    Vec2 at = GetObject().Position();
    groundAboveDetected = static_cast<bool>(physics->Raycast(at, {0, 1}, ceillingDistance, whatIsGround));
    groundBelowDetected = physics->Raycast(at, {0, -1}, groundDistance, whatIsGround);
}

// On the ground every blow costs exactly one. In the air a blow costs nothing but knocks it down.
void Enemy_Radish::Damage(int /*damageAmount*/, bool /*bypassInvincibility*/) {
    if (aggresive) {
        Enemy::Damage(1, false);
        return;
    }
    StartRoutine(DisableDamageColliders(hitColliderDisableTime));
    aggroTimeCounter = aggroTime;
    SetGravity(DropGravity);
    aggresive = true;
}

void Enemy_Radish::SetGravity(float scale) {
    if (rb) rb->SetGravityScale(scale);
}

void Enemy_Radish::DrawOutlines(DebugDraw& draw) const {
    Enemy::DrawOutlines(draw);
    const Colour seen{0, 1, 0, 1}, clear{1, 0.3f, 0.3f, 1};
    Vec2 at = GetObject().Position();
    draw.Ray(at, {0, 1}, ceillingDistance, groundAboveDetected ? seen : clear);
    draw.Ray(at, {0, -1}, groundDistance, groundBelowDetected ? seen : clear);
}

} // namespace ff
