/*
 * Starts a spike clip once after a delay and, from then on, only tracks whether the player is near
 * enough to hear it.
 */
#include "game/traps/ThrustingSpike.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/scene/object.h"
#include "game/common/RangeCheck.h"
#include "game/core/AudioManager.h"

namespace ff {

void ThrustingSpike::Start() {
    anim = GetObject().Get<Animator>();
    StartRoutine(SatrtTrapWithDelay());
}

Routine ThrustingSpike::SatrtTrapWithDelay() {
    // Counted from this trap's own Start, so neighbours with delays of 0.5 and 1 thrust half a
    // second apart.
    co_await Seconds(delayStart);
    // Fired a single time; repeating the thrust is left to the clip.
    if (Animator* animator = anim.Get()) animator->SetTrigger("ActivateTrap");
}

void ThrustingSpike::Update(float /*dt*/) { CheckPlayerInRanger(); }

void ThrustingSpike::CheckPlayerInRanger() {
    playerInRange = AnyWithin(GetWorld(), GetObject().Position(), checkRadius, whatIsPlayer);
}

void ThrustingSpike::PlaySFX(int sfxToPlay) {
    if (playerInRange) AudioManager::instance()->PlaySFX(sfxToPlay);
}

void ThrustingSpike::DrawOutlines(DebugDraw& draw) const {
    draw.Circle(GetObject().Position(), checkRadius, Colour{1, 0, 0, 1});
}

} // namespace ff
