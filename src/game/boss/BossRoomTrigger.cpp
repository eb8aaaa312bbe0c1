/*
 * When an object carrying a `Player` enters, closes the listed doors and activates the boss.
 */
#include "game/boss/BossRoomTrigger.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/boss/VorakDoor.h"
#include "game/player/Player.h"

namespace ff {

void BossRoomTrigger::OnAreaEntered(Collider& other) {
    if (triggered || !other.GetObject().Get<Player>()) return;
    // Makes later entries return early. Doors or a boss that no longer resolve are skipped without
    // undoing this.
    triggered = true;
    for (auto& door : doorsToClose)
        if (VorakDoor* d = door.Get()) d->CloseDoor();
    if (Object* boss = bossObject.Get()) {
        boss->SetActive(true);
        log::Info("Boss activated!");
    }
    log::Info("Boss room entered: Doors closed!");
}

} // namespace ff
