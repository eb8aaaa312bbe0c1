/*
 * Tells a player when it enters and leaves the wind area; the flight itself is left to Player.
 */
#include "game/environment/WindZonePlayer.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/player/Player.h"

namespace ff {

namespace {
// Null unless the object has both the tag and the component, so both events ignore everything
// else.
Player* EnteringPlayer(const Collider& other) {
    const Object& object = other.GetObject();
    return object.tag == "Player" ? object.Get<Player>() : nullptr;
}
} // namespace

void WindZonePlayer::OnAreaEntered(Collider& other) {
    if (Player* player = EnteringPlayer(other)) player->CheckAndEnterWindZone();
}

void WindZonePlayer::OnAreaExited(Collider& other) {
    if (Player* player = EnteringPlayer(other)) player->ExitWindZone();
}

} // namespace ff
