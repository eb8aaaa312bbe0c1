/*
 * Asks the HUD held by the player manager to reload the level when an object with a Player enters;
 * without a manager or HUD nothing happens.
 */
#include "game/environment/KillZone.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"
#include "game/ui/InGame_UI.h"

namespace ff {

void KillZone::OnAreaEntered(Collider& other) {
    if (!other.GetObject().Get<Player>()) return;
    PlayerManager* manager = PlayerManager::instance().Get();
    if (InGame_UI* hud = manager ? manager->inGameUI.Get() : nullptr) hud->ReloadCurrentLevel();
}

} // namespace ff
