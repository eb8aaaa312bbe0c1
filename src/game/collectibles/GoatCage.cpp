/*
 * Activates each listed object that still exists when a player enters, and has no step that
 * switches them off again.
 */
#include "game/collectibles/GoatCage.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/player/Player.h"

namespace ff {

void GoatCage::OnAreaEntered(Collider& other) {
    if (!other.GetObject().Get<Player>()) return;
    for (const Ref<Object>& entry : objectsToActivate)
        if (Object* object = entry.Get()) object->SetActive(true);
}

} // namespace ff
