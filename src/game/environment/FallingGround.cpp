#include "game/environment/FallingGround.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"

namespace ff {

// Taken at creation: the dinosaur may land before the first frame's start-ups have run.
void FallingGround::Awake() {
    rb = GetObject().Get<Body>();
    rb->SetType(BodyType::Kinematic);
    anim = GetObject().GetInChildren<Animator>();
}

void FallingGround::FixedUpdate(float /*dt*/) {
    if (isFalling) rb->SetVelocity({0, -fallSpeed});
}

// Every landing sets it all off again: jumping off and back on adds another series of shakes.
void FallingGround::OnAreaEntered(Collider& other) {
    if (!other.GetObject().Get<Player>()) return;
    isFalling = true;
    anim->SetTrigger("isFalling");
    groundFallFX->Play();
    AudioManager::instance()->PlaySFX(Sfx::FallingGround);
    StartRoutine(ShakeForSeconds(shakeDuration));
}

Routine FallingGround::ShakeForSeconds(float duration) {
    // Summed in floats, thirty intervals of 0.1 s fall just short of 3 s: with the defaults that makes 31
    // shakes, the first at once.
    for (float elapsed = 0; elapsed < duration; elapsed += shakeInterval) {
        PlayerManager::instance()->ScreenShake(-facingDirection, PlayerManager::ShakeSize::ExtraExtraSmall);
        co_await Seconds(shakeInterval);
    }
}

} // namespace ff
