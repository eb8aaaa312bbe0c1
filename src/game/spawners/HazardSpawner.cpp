/*
 * Runs one timed series of drops as a routine, with isSpawning keeping a second series from
 * overlapping it.
 */
#include "game/spawners/HazardSpawner.h"

namespace ff {

void HazardSpawner::ActivateSpawner() {
    if (!isSpawning) StartRoutine(SpawnRoutine());
}

Routine HazardSpawner::SpawnRoutine() {
    float timer = 0;
    isSpawning = true;
    // With a duration of 3 and an interval of 0.5, drops fall at timer 0 to 2.5, six in all.
    while (timer < activeDuration) {
        SpawnHazard();
        co_await Seconds(spawnInterval);
        timer += spawnInterval;
    }
    isSpawning = false;
}

} // namespace ff
