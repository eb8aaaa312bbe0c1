/*
 * Update casts a ray down for ground and, on a hit, launches the ball and plays its sound if a
 * player is near. The vertical speed goes to the animator last, so a launch is already in the
 * value it gets that frame.
 */
#include "game/traps/Trap_GreenFireBall.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/RangeCheck.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"

namespace ff {

namespace {
const Colour OutlineRed{1, 0, 0, 1};
const Colour OutlineYellow{1, 0.9f, 0.2f, 1};
} // namespace

void Trap_GreenFireBall::Start() {
    rb = GetObject().Get<Body>();
    anim = GetObject().Get<Animator>();
    // With no point set, the ray starts from the ball's own position.
    if (!groundCheck) groundCheck = &GetObject();
}

void Trap_GreenFireBall::Update(float) {
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    Vec2 from = groundCheck ? groundCheck->Position() : GetObject().Position();
    groundDetected = static_cast<bool>(physics->Raycast(from, {0, -1}, groundCheckDistance, whatIsGround));
    playerInRange = AnyWithin(GetWorld(), GetObject().Position(), soundCheckRadius, whatIsPlayer);
    if (groundDetected) {
        Launch();
        if (playerInRange)
            if (auto* audio = AudioManager::instance().Get()) audio->PlaySFX(Sfx::GreenFireBall);
    }
    if (anim && rb) anim->SetFloat("yVelocity", rb->Velocity().y);
}

void Trap_GreenFireBall::Launch() {
    // The speed is set, not added to, so the height of the fall does not matter: landing at -9 or
    // at -15, the ball leaves at 12 with the default jumpforce. Sideways speed is kept.
    if (rb) rb->SetVelocity({rb->Velocity().x, jumpforce});
}

void Trap_GreenFireBall::DrawOutlines(DebugDraw& draw) const {
    Vec2 from = groundCheck ? groundCheck->Position() : GetObject().Position();
    // Same start and length as the ray in Update, so the line shows what the ball tests.
    draw.Ray(from, {0, -1}, groundCheckDistance, OutlineYellow);
    draw.Circle(GetObject().Position(), soundCheckRadius, OutlineRed);
}

} // namespace ff
