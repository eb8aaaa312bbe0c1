#include "game/environment/ZoneLoopSound.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/core/AudioManager.h"
#include "game/player/Player.h"

namespace ff {

bool ZoneLoopSound::IsPlayer(const Object& object) { return object.tag == "Player" && object.Get<Player>(); }

void ZoneLoopSound::OnAreaEntered(Collider& other) {
    if (!IsPlayer(other.GetObject())) return;
    if (AudioManager* audio = AudioManager::instance().Get()) audio->PlaySFX(sfx);
}

void ZoneLoopSound::OnAreaExited(Collider& other) {
    // Also raised while a removed dinosaur is taken apart: it still carries its tag and component then.
    if (!IsPlayer(other.GetObject())) return;
    if (AudioManager* audio = AudioManager::instance().Get()) audio->StopSFX(sfx);
}

} // namespace ff
