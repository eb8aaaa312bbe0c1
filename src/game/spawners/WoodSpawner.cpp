/*
 * Runs an endless drop loop whose beat goes on while the range test holds drops back.
 */
#include "game/spawners/WoodSpawner.h"

#include "engine/scene/object.h"
#include "game/common/RangeCheck.h"

namespace ff {

void WoodSpawner::OnEnable() {
    // The loop never clears isSpawning, so a later enabling cannot start a second one.
    if (!isSpawning) StartRoutine(SpawnLoop());
}

Routine WoodSpawner::SpawnLoop() {
    isSpawning = true;
    for (;;) {
        if (PlayerInRange()) SpawnHazard();
        co_await Seconds(spawnInterval);
    }
}

bool WoodSpawner::PlayerInRange() {
    return activeRange <= 0 || AnyWithin(GetWorld(), GetObject().Position(), activeRange, whatIsPlayer);
}

} // namespace ff
