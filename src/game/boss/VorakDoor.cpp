/*
 * Keeps the gate's state in one place: SetOpen writes both the flag and the animator's bool, and
 * the public calls add shakes and sound around it.
 */
#include "game/boss/VorakDoor.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "game/common/ShakeSeries.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"

namespace ff {

namespace {
constexpr int OpenShakes = 3;
constexpr float OpenShakeInterval = 0.15f; // seconds

} // namespace

void VorakDoor::Start() {
    // Must come before SetOpen, or the opening state would not reach the animator.
    anim = GetObject().Get<Animator>();
    SetOpen(true);
}

void VorakDoor::CloseDoor() { SetOpen(false); }

void VorakDoor::OpenDoor() {
    // There is no test for a gate already raised, so a repeated call shakes and sounds again.
    SetOpen(true);
    StartRoutine(ShakeMultipleTimes(facingDirection, OpenShakes, OpenShakeInterval));
    AudioManager::instance()->PlaySFX(sfxToPlay);
}

void VorakDoor::DoorShake() {
    PlayerManager::instance()->ScreenShake(facingDirection, PlayerManager::ShakeSize::Large);
    AudioManager::instance()->PlaySFX(Sfx::BossDoorShake);
}

Routine VorakDoor::ShakeMultipleTimes(int direction, int times, float interval) {
    return ShakeSeries(direction, times, interval, PlayerManager::ShakeSize::Small);
}

void VorakDoor::SetOpen(bool value) {
    open = value;
    if (anim) anim->SetBool("open", value);
}

} // namespace ff
