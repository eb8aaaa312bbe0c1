/*
 * Ends the jeep ride for an object that both has a Player and carries the "Player" tag.
 */
#include "game/player/JeepExit.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/player/Player.h"

namespace ff {

void JeepExit::OnAreaEntered(Collider& other) {
    Object& toucher = other.GetObject();
    if (Player* player = toucher.Get<Player>(); player && toucher.tag == "Player") player->ExitJeep();
}

} // namespace ff
