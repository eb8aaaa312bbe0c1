/*
 * Start begins a routine that waits delayStart seconds and sets one trigger; the animation takes
 * over from there. Update keeps playerInRange current so that PlaySFX can stay silent when no
 * player is near.
 */
#include "game/traps/Trap_LargeSingleSpike.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/scene/object.h"
#include "game/common/RangeCheck.h"
#include "game/core/AudioManager.h"

namespace ff {

void Trap_LargeSingleSpike::Start() {
    anim = GetObject().Get<Animator>();
    StartRoutine(SatrtTrapWithDelay());
}

Routine Trap_LargeSingleSpike::SatrtTrapWithDelay() {
    co_await Seconds(delayStart);
    // The animator is fetched after the wait, so no raw pointer is held across it.
    if (Animator* animator = anim.Get()) animator->SetTrigger("ActivateTrap");
}

void Trap_LargeSingleSpike::Update(float /*dt*/) { CheckPlayerInRanger(); }

void Trap_LargeSingleSpike::CheckPlayerInRanger() {
    playerInRange = AnyWithin(GetWorld(), GetObject().Position(), checkRadius, whatIsPlayer);
}

void Trap_LargeSingleSpike::PlaySFX(int sfxToPlay) {
    if (playerInRange) AudioManager::instance()->PlaySFX(sfxToPlay);
}

// The circle is the reach of the sounds, not of the spike.
void Trap_LargeSingleSpike::DrawOutlines(DebugDraw& draw) const {
    draw.Circle(GetObject().Position(), checkRadius, Colour{1, 0, 0, 1});
}

} // namespace ff
