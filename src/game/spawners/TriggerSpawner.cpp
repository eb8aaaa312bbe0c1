/*
 * Lets a player's entry fire the linked spawner and start a routine that blocks further entries
 * until its wait ends.
 */
#include "game/spawners/TriggerSpawner.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/player/Player.h"
#include "game/spawners/Spawner.h"

namespace ff {

void TriggerSpawner::OnAreaEntered(Collider& other) {
    const Object& entering = other.GetObject();
    // Other colliders return here too, so they neither spawn nor start the cooldown.
    if (isOnCooldown || entering.tag != "Player" || !entering.Get<Player>()) return;
    spawner->SpawnObjects();
    StartRoutine(CooldownRoutine());
}

Routine TriggerSpawner::CooldownRoutine() {
    isOnCooldown = true;
    co_await Seconds(cooldownTime);
    isOnCooldown = false;
}

} // namespace ff
