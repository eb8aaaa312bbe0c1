/*
 * The spikes run on a delayed trigger: Start begins the routine, which waits and then sets the
 * animation going. Meanwhile Update looks for a player within checkRadius, and the answer gates
 * the sounds alone, not the spikes.
 */
#include "game/traps/Trap_Platfrom_Spikes.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/scene/object.h"
#include "game/common/RangeCheck.h"
#include "game/core/AudioManager.h"

namespace ff {

void Trap_Platfrom_Spikes::Start() {
    anim = GetObject().Get<Animator>();
    StartRoutine(SatrtTrapWithDelay());
}

Routine Trap_Platfrom_Spikes::SatrtTrapWithDelay() {
    // The wait suspends this routine only; range checks go on in Update.
    co_await Seconds(delayStart);
    if (Animator* animator = anim.Get()) animator->SetTrigger("ActivateTrap");
}

void Trap_Platfrom_Spikes::Update(float /*dt*/) { CheckPlayerInRanger(); }

void Trap_Platfrom_Spikes::CheckPlayerInRanger() {
    playerInRange = AnyWithin(GetWorld(), GetObject().Position(), checkRadius, whatIsPlayer);
}

void Trap_Platfrom_Spikes::PlaySFX(int sfxToPlay) {
    if (playerInRange) AudioManager::instance()->PlaySFX(sfxToPlay);
}

void Trap_Platfrom_Spikes::DrawOutlines(DebugDraw& draw) const {
    draw.Circle(GetObject().Position(), checkRadius, Colour{1, 0, 0, 1});
}

} // namespace ff
