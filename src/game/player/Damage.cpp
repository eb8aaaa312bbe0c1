/*
 * Passes the hit to the Player on the entering object; an object without one is ignored.
 */
#include "game/player/Damage.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/player/Player.h"

namespace ff {

void Damage::OnDamageAreaEntered(Collider& other) {
    if (Player* player = other.GetObject().Get<Player>()) player->KnockBack(GetObject());
}

} // namespace ff
