/*
 * Reports a fall to the player manager when an object with a Player enters, and does nothing if
 * there is no manager.
 */
#include "game/traps/Dead_Zone.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"

namespace ff {

void Dead_Zone::OnAreaEntered(Collider& other) {
    if (!other.GetObject().Get<Player>()) return;
    if (PlayerManager* manager = PlayerManager::instance().Get()) manager->OnFalling();
}

} // namespace ff
