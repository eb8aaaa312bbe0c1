/*
 * Feeds pooled objects into the level from one looping routine.
 */
#include "game/spawners/TimeSpawner.h"

#include "engine/scene/object.h"
#include "game/spawners/ObjectPool.h"

namespace ff {

void TimeSpawner::Start() { StartRoutine(SpawnObjects()); }

Routine TimeSpawner::SpawnObjects() {
    // Read again after each wait, so a stop during the wait prevents the next object.
    while (canSpawn) {
        objectPool->GetObject(spawnPoint->Position(), spawnPoint->Rotation());
        co_await Seconds(spawnInterval);
    }
}

} // namespace ff
