#include "game/spawners/WoodSpawner.h"

namespace ff {

void WoodSpawner::OnEnable() {
    if (!isSpawning) StartRoutine(SpawnLoop());
}

Routine WoodSpawner::SpawnLoop() {
    isSpawning = true;
    for (;;) {
        SpawnHazard();
        co_await Seconds(spawnInterval);
    }
}

} // namespace ff
