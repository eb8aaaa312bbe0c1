/*
 * Rolls a boulder by setting its horizontal speed every frame, with rays telling it about ground
 * and walls. Update fixes the order: the landing test and the range check come first, then the
 * rays, then the movement that uses their results, and last the smashing of whatever lies in two
 * circles. `facingDirection` ties the parts together, as it aims the wall ray, the roll and the
 * shake.
 */
#include "game/traps/Trap_Boulder.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/Effects.h"
#include "game/common/RangeCheck.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerManager.h"
#include "game/environment/Breakable.h"
#include "game/traps/Trap.h"

namespace ff {

namespace {
constexpr float LandingDustLifetime = 0.7f; // seconds
constexpr float DespawnEffectLifetime = 4;  // seconds
const Colour OutlineRed{1, 0, 0, 1};
const Colour OutlineYellow{1, 0.9f, 0.2f, 1};

// Lets an unset point stand for the boulder's own position.
Vec2 PositionOf(const Ref<Object>& point, const Object& fallback) {
    return point ? point->Position() : fallback.Position();
}
} // namespace

void Trap_Boulder::Start() {
    anim = GetObject().Get<Animator>();
    rb = GetObject().Get<Body>();
    if (!groundCheck) groundCheck = &GetObject();
    if (!wallCheck) wallCheck = &GetObject();
    flipTimer = flipInterval;
}

void Trap_Boulder::Update(float dt) {
    // Runs before CollisionChecks, so it compares the last two frames' results and a landing is
    // noticed one frame after the ray first hits. As `wasGrounded` begins false, a new boulder
    // already on the ground lands once too. The shake and sound likewise use the previous frame's
    // `playerInRange`.
    if (!wasGrounded && groundDetected) OnBoulderLanded();
    wasGrounded = groundDetected;
    playerInRange = AnyWithin(GetWorld(), GetObject().Position(), soundCheckRadius, whatIsPlayer);
    CollisionChecks();
    WalkAround(dt);
    if (anim && rb) anim->SetFloat("xVelocity", rb->Velocity().x);
    SmashBreakables();
    SmashTraps();
}

void Trap_Boulder::CollisionChecks() {
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    Vec2 ground = PositionOf(groundCheck, GetObject());
    Vec2 wall = PositionOf(wallCheck, GetObject());
    groundDetected = static_cast<bool>(physics->Raycast(ground, {0, -1}, groundCheckDistance, whatIsGround));
    wallDetected = static_cast<bool>(
        physics->Raycast(wall, {static_cast<float>(facingDirection), 0}, wallCheckDistance, whatIsGround));
}

void Trap_Boulder::WalkAround(float dt) {
    if (rb) {
        // While rolling, the vertical speed is kept so that the boulder can still fall; during a
        // pause both parts are zeroed.
        if (idleTimeCounter <= 0)
            rb->SetVelocity({speed * static_cast<float>(facingDirection), rb->Velocity().y});
        else
            rb->SetVelocity({0, 0});
    }
    // Tested before it is lowered. With an `idleTime` of 2 and frames of half a second, it reads
    // 2, 1.5, 1 and 0.5 over four still frames, then 0, and the boulder rolls again. Running on
    // below zero does no harm.
    idleTimeCounter -= dt;
    // A wall met in the air does not turn the boulder. The speed for this frame is already set, so
    // the pause begins with the next one.
    if (wallDetected && groundDetected) {
        idleTimeCounter = idleTime;
        Flip();
        // Restarting the timer keeps a timed turn from following right after a wall turn.
        flipTimer = flipInterval;
    }
    if (useFlipTimer) {
        // The timer runs on through the pause: with an interval of 5 and a pause of 2, a timed
        // turn comes after about 3 seconds of rolling.
        flipTimer -= dt;
        if (flipTimer <= 0) {
            Flip();
            flipTimer = flipInterval;
        }
    }
}

// The direction and the mirroring must change together, or the picture would face against the
// roll.
void Trap_Boulder::Flip() {
    facingDirection = -facingDirection;
    GetObject().SetMirrored(!GetObject().Mirrored()); // half a turn about the upright axis
}

void Trap_Boulder::SmashBreakables() {
    if (!breableDestroyCheck) return;
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    // No layer mask is passed here; having a Breakable component is what picks out the crates.
    for (Collider* found : physics->OverlapCircle(breableDestroyCheck->Position(), breableDestroyCheckRadius))
        if (auto* breakable = found->GetObject().Get<Breakable>()) breakable->DestroyObject();
}

void Trap_Boulder::SmashTraps() {
    if (!trapDestroyCheck) return;
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    for (Collider* found : physics->OverlapCircle(trapDestroyCheck->Position(), trapDestroyCheckRadius)) {
        Object& other = found->GetObject();
        if (&other == &GetObject()) continue; // never a trap of its own
        // A trap with two colliders in the circle is called twice, which Trap::DestroyObject
        // allows for.
        if (auto* trap = other.Get<Trap>()) trap->DestroyObject();
    }
}

void Trap_Boulder::OnBoulderLanded() {
    if (playerInRange) {
        if (auto* manager = PlayerManager::instance().Get())
            manager->ScreenShake(-facingDirection, PlayerManager::ShakeSize::Small);
        if (auto* audio = AudioManager::instance().Get()) audio->PlaySFX(Sfx::BoulderLanded);
    }
    // Outside the range test, so the dust appears even when the player is far away.
    SpawnEffect(GetWorld(), landing.path, PositionOf(landingPosition, GetObject()), GetObject().Rotation(),
                LandingDustLifetime);
}

void Trap_Boulder::TriggerDespawnEffect() {
    // Both fields are optional in the schema, so a boulder lacking either gets a warning and no
    // effect.
    if (despawnEffect.Empty() || !despawnEffectPosition) {
        log::Warning("Despawn effect or position is not assigned.");
        return;
    }
    SpawnEffect(GetWorld(), despawnEffect.path, despawnEffectPosition->Position(), 0, DespawnEffectLifetime);
}

void Trap_Boulder::PlaySFX(int sfxToPlay) {
    if (!playerInRange) return;
    if (auto* audio = AudioManager::instance().Get()) audio->PlaySFX(sfxToPlay);
}

void Trap_Boulder::DrawOutlines(DebugDraw& draw) const {
    const Object& self = GetObject();
    if (breableDestroyCheck)
        draw.Circle(breableDestroyCheck->Position(), breableDestroyCheckRadius, OutlineYellow);
    if (trapDestroyCheck) draw.Circle(trapDestroyCheck->Position(), trapDestroyCheckRadius, OutlineYellow);
    draw.Ray(PositionOf(groundCheck, self), {0, -1}, groundCheckDistance, OutlineYellow);
    draw.Ray(PositionOf(wallCheck, self), {static_cast<float>(facingDirection), 0}, wallCheckDistance,
             OutlineYellow);
    draw.Circle(self.Position(), soundCheckRadius, OutlineRed);
}

} // namespace ff
