/*
 * Raises the linked doors once, when an object carrying a Player enters the area; other colliders
 * are ignored and leave the switch unused.
 */
#include "game/boss/VorakDoorSwitch.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/boss/VorakDoor.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/player/Player.h"

namespace ff {

void VorakDoorSwitch::Start() { anim = GetObject().Get<Animator>(); }

void VorakDoorSwitch::OnAreaEntered(Collider& other) {
    if (hasBeenUsed || !other.GetObject().Get<Player>()) return;
    hasBeenUsed = true;
    if (anim) anim->SetTrigger("pressed");
    AudioManager::instance()->PlaySFX(Sfx::FloorSwitch);
    // Doors that no longer exist are skipped, and the rest still open.
    for (auto& door : doorsToOpen)
        if (VorakDoor* d = door.Get()) d->OpenDoor();
}

} // namespace ff
