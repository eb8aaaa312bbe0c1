#include "game/environment/CrumblingPlatform.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/core/AudioManager.h"
#include "game/player/Player.h"

namespace ff {

// The animator is taken at creation: the dinosaur may land before the first frame's start-ups have run.
void CrumblingPlatform::Awake() { animator = GetObject().Get<Animator>(); }

void CrumblingPlatform::Start() { originalPosition = GetObject().Position(); }

void CrumblingPlatform::PlaySFX(int sfxToPlay) { AudioManager::instance()->PlaySFX(sfxToPlay); }

void CrumblingPlatform::OnAreaEntered(Collider& other) {
    const Object& entering = other.GetObject();
    if (entering.tag != "Player" || isFalling || !entering.Get<Player>()) return;
    isFalling = true;
    OnLanding();
    animator->SetTrigger("PlatformFall");
    Invoke("StartFalling", fallDelay);
}

// The delayed call fires although the object is inactive by then.
void CrumblingPlatform::StartFalling() {
    GetObject().SetActive(false);
    Invoke("Respawn", respawnTime);
}

void CrumblingPlatform::Respawn() {
    GetObject().SetPosition(originalPosition);
    GetObject().SetActive(true);
    isFalling = false;
}

} // namespace ff
