#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"
#include "game/spawners/ObjectPool.h"

namespace ff {

/// Takes an object from its pool at `spawnPoint` from start-up on, then one every `spawnInterval` seconds,
/// until it is told to stop: the level's goal and the game-over panel stop every one of them.
class TimeSpawner : public Component {
public:
    static void Describe(Schema<TimeSpawner>& schema) {
        schema.Required("spawnPoint", &TimeSpawner::spawnPoint)
            .Required("objectPool", &TimeSpawner::objectPool)
            .Field("spawnInterval", &TimeSpawner::spawnInterval)
            .Field("canSpawn", &TimeSpawner::canSpawn)
            .Operation("StopSpawning", &TimeSpawner::StopSpawning);
    }

    Ref<Object> spawnPoint;
    Ref<ObjectPool> objectPool;
    float spawnInterval = 2; // seconds
    bool canSpawn = true;

    void Start() override;
    /// For good: nothing sets it going again. The objects already out stay.
    void StopSpawning() { canSpawn = false; }

private:
    Routine SpawnObjects();
};

} // namespace ff
