/*
 * Stops an entering player at once, then moves it from a routine that outlives the area event. The
 * traveller is held through a Ref over the wait, and the entry sound plays before it, the exit
 * sound after.
 */
#include "game/environment/Transporter.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"

namespace ff {

namespace {
void PlayTeleportSound() {
    if (AudioManager* audio = AudioManager::instance().Get()) audio->PlaySFX(Sfx::Teleport);
}
} // namespace

void Transporter::OnAreaEntered(Collider& other) {
    if (other.GetObject().tag == "Player") StartRoutine(TeleportPlayer(&other.GetObject()));
}

Routine Transporter::TeleportPlayer(Ref<Object> player) {
    // Only the speed is taken: the dinosaur may walk about while the portal works.
    if (Body* body = player->Get<Body>()) body->SetVelocity({0, 0});
    PlayTeleportSound();
    co_await Seconds(teleportDelay);
    PlayTeleportSound();
    // Looked up afresh, because the player may have gone or be on its way out by now; then nothing
    // is moved.
    Object* traveller = player.Get();
    if (traveller && !traveller->IsBeingRemoved()) traveller->SetPosition(destination->Position());
}

} // namespace ff
