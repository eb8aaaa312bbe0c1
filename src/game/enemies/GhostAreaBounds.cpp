/*
 * Ties one flag to the box's enter and exit events and starts and stops the looping sound with it.
 * Both ways out, the exit event and the check in Update, end in PlayerLeft, so the flag, the
 * reference and the sound change together.
 */
#include "game/enemies/GhostAreaBounds.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"

namespace ff {

void GhostAreaBounds::Awake() {
    boxCollider = GetObject().Get<BoxCollider>();
    if (!boxCollider) log::Error("GhostAreaBounds requires a 2D box collider on '{}'", GetObject().Name());
}

void GhostAreaBounds::Update(float /*dt*/) {
    // A player removed inside leaves the reference empty while `inside` is still set. PlayerLeft
    // clears the flag, so this fires once per stay.
    if (inside && !playerCollider) PlayerLeft();
}

void GhostAreaBounds::OnAreaEntered(Collider& other) {
    if (other.GetObject().tag != "Player") return;
    inside = true;
    playerCollider = &other;
    if (auto* audio = AudioManager::instance().Get()) audio->PlaySFX(Sfx::GhostAreaLoop);
}

void GhostAreaBounds::OnAreaExited(Collider& other) {
    if (other.GetObject().tag == "Player") PlayerLeft();
}

void GhostAreaBounds::PlayerLeft() {
    inside = false;
    playerCollider.Reset();
    if (auto* audio = AudioManager::instance().Get()) audio->StopSFX(Sfx::GhostAreaLoop);
}

} // namespace ff
