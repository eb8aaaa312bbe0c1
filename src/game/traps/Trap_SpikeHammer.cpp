/*
 * Start begins a routine that waits and then sets one trigger, and from there the animation works
 * the hammer. Update refreshes playerInRange, which PlaySFX and ScreenShake read when they are
 * called. PlayParticleFX leaves the flag out, so the dust does not depend on where the player is.
 */
#include "game/traps/Trap_SpikeHammer.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/object.h"
#include "game/common/RangeCheck.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerManager.h"

namespace ff {

void Trap_SpikeHammer::Start() {
    anim = GetObject().Get<Animator>();
    StartRoutine(SatrtTrapWithDelay());
}

Routine Trap_SpikeHammer::SatrtTrapWithDelay() {
    // Hammers given different delays, say 0 and 0.5, start half a second apart.
    co_await Seconds(delayStart);
    if (Animator* animator = anim.Get()) animator->SetTrigger("ActivateTrap");
}

void Trap_SpikeHammer::Update(float /*dt*/) { CheckPlayerInRanger(); }

void Trap_SpikeHammer::CheckPlayerInRanger() {
    playerInRange = AnyWithin(GetWorld(), GetObject().Position(), checkRadius, whatIsPlayer);
}

void Trap_SpikeHammer::PlaySFX(int sfxToPlay) {
    if (playerInRange) AudioManager::instance()->PlaySFX(sfxToPlay);
}

void Trap_SpikeHammer::PlayParticleFX() {
    if (ParticleSystem* dust = HammerDustFX.Get()) dust->Play();
}

void Trap_SpikeHammer::ScreenShake() {
    // The direction is negated: facing 1 passes -1 to the shake.
    if (playerInRange)
        PlayerManager::instance()->ScreenShake(-facingDirection, PlayerManager::ShakeSize::Small);
}

void Trap_SpikeHammer::DrawOutlines(DebugDraw& draw) const {
    draw.Circle(GetObject().Position(), checkRadius, Colour{1, 0, 0, 1});
}

} // namespace ff
