/*
 * Each frame the turtle records whether the player is near, and the voice effects consult that
 * flag when a clip asks for one. Talking runs separately, in a routine that sets the animator flag
 * and the bubble together, waits, and clears both. isActive spans that routine and keeps a second
 * one from starting.
 */
#include "game/environment/TurtleTalk.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/RangeCheck.h"
#include "game/core/AudioManager.h"

namespace ff {

void TurtleTalk::Start() {
    ShowBubble(false);
    anim = GetObject().Get<Animator>();
}

void TurtleTalk::Update(float /*dt*/) { CheckPlayerInRanger(); }

void TurtleTalk::CheckPlayerInRanger() {
    playerInRange = AnyWithin(GetWorld(), GetObject().Position(), checkRadius, whatIsPlayer);
}

void TurtleTalk::ShowBubble(bool shown) {
    if (Object* bubble = talkBubble.Get()) bubble->SetActive(shown);
}

void TurtleTalk::ActivateTalk() {
    anim->SetBool("talking", true);
    if (isActive) return;
    // Zero means none was started yet; the handle is not cleared when a talk ends.
    if (activeCoroutine) StopRoutine(activeCoroutine);
    activeCoroutine = StartRoutine(ActivateForTime());
}

Routine TurtleTalk::ActivateForTime() {
    isActive = true;
    anim->SetBool("talking", true);
    ShowBubble(true);
    co_await Seconds(activeDuration);
    anim->SetBool("talking", false);
    ShowBubble(false);
    isActive = false;
}

void TurtleTalk::PlaySFX(int sfxToPlay) {
    if (playerInRange) AudioManager::instance()->PlaySFX(sfxToPlay);
}

void TurtleTalk::DrawOutlines(DebugDraw& draw) const {
    draw.Circle(GetObject().Position(), checkRadius, {1, 0.2f, 0.2f, 1});
}

} // namespace ff
