/*
 * Sends entering objects with the matching tag back to the pool.
 */
#include "game/traps/DestroyZone.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/traps/Trap_Boulder.h"

namespace ff {

void DestroyZone::OnAreaEntered(Collider& other) {
    Object& entering = other.GetObject();
    if (entering.tag != trapTag) return;
    // Triggered first, while the boulder is still active, because ReturnObject deactivates it.
    if (auto* boulder = entering.Get<Trap_Boulder>()) boulder->TriggerDespawnEffect();
    objectPool->ReturnObject(entering);
}

} // namespace ff
