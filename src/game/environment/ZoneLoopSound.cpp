#include "game/environment/ZoneLoopSound.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/core/AudioManager.h"
#include "game/player/Player.h"

namespace ff {

bool ZoneLoopSound::IsPlayer(const Object& object) { return object.tag == "Player" && object.Get<Player>(); }

void ZoneLoopSound::OnAreaEntered(Collider& other) {
    if (!IsPlayer(other.GetObject())) return;
    listener = &other.GetObject();
    running = true;
    if (AudioManager* audio = AudioManager::instance().Get()) audio->PlaySFX(sfx);
}

void ZoneLoopSound::OnAreaExited(Collider& other) {
    if (IsPlayer(other.GetObject())) StopLoop();
}

void ZoneLoopSound::Update(float /*dt*/) {
    // The physics lose the leaving of a removed body, so a dinosaur lost inside is noticed here.
    if (!running) return;
    Object* player = listener.Get();
    if (!player || player->IsBeingRemoved()) StopLoop();
}

void ZoneLoopSound::StopLoop() {
    listener.Reset();
    running = false;
    if (AudioManager* audio = AudioManager::instance().Get()) audio->StopSFX(sfx);
}

} // namespace ff
