/*
 * Sets a constant run each active frame, then sweeps two circles, one for props and one for traps,
 * destroying what they overlap. The methods here only read the facing, and none of them answers a
 * wall or a ledge. Footfall shakes arrive separately, through an operation the animation calls.
 */
#include "game/enemies/Enemy_TRex.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/PlayerManager.h"
#include "game/environment/Breakable.h"
#include "game/traps/Trap.h"

namespace ff {

void Enemy_TRex::Start() {
    Enemy::Start();
    invincible = true; // for good: only a hit that passes armour reaches it
}

// It runs against its facing: with the usual -1 it runs towards +x, the way it is drawn.
void Enemy_TRex::Update(float /*dt*/) {
    if (!isActive) return;
    SetVelocity({speed * -facingDirection, Velocity().y});
    CollisionChecks();
    CheckPlayerInRanger();
    DetectAndDestroyBreakables();
    DetectAndDestroyTraps();
    if (anim) anim->SetFloat("xVelocity", Velocity().x);
}

void Enemy_TRex::DetectAndDestroyBreakables() {
    Object* at = breableDestroyCheck.Get();
    // Without its check point it smashes no props; there is no fallback to the body's own
    // position.
    if (!at) return;
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    for (Collider* collider : physics->OverlapCircle(at->Position(), breableDestroyCheckRadius))
        if (Breakable* prop = collider->GetObject().Get<Breakable>()) prop->DestroyObject();
}

void Enemy_TRex::DetectAndDestroyTraps() {
    Object* at = trapDestroyCheck.Get();
    if (!at) return;
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    for (Collider* collider : physics->OverlapCircle(at->Position(), trapDestroyCheckRadius))
        if (Trap* trap = collider->GetObject().Get<Trap>()) trap->DestroyObject();
}

void Enemy_TRex::PlayScreenShake() {
    if (!playerInRange) return;
    // Passes the facing unnegated because the run goes against it: with facing -1 it runs towards
    // +x and the shake gets -1, opposite to the run.
    if (auto* manager = PlayerManager::instance().Get())
        manager->ScreenShake(facingDirection, PlayerManager::ShakeSize::ExtraSmall);
}

void Enemy_TRex::DrawOutlines(DebugDraw& draw) const {
    Enemy::DrawOutlines(draw);
    const Colour smash{1, 0.6f, 0.2f, 1};
    // Uses the same points and radii as the sweeps, so a missing point draws no circle.
    if (Object* at = breableDestroyCheck.Get()) draw.Circle(at->Position(), breableDestroyCheckRadius, smash);
    if (Object* at = trapDestroyCheck.Get()) draw.Circle(at->Position(), trapDestroyCheckRadius, smash);
}

} // namespace ff
