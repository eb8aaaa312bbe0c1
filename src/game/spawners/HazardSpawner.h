#pragma once

#include "engine/scene/routine.h"
#include "game/spawners/HazardDrop.h"

namespace ff {

/// A rain of hazards on demand: each start drops one every `spawnInterval` seconds for `activeDuration`
/// seconds. A start during a series changes nothing.
class HazardSpawner : public HazardDrop {
public:
    static void Describe(Schema<HazardSpawner>& schema) {
        schema.Base<HazardDrop>()
            .Field("activeDuration", &HazardSpawner::activeDuration)
            .Operation("ActivateSpawner", &HazardSpawner::ActivateSpawner);
    }

    float activeDuration = 3; // seconds of one series

    void ActivateSpawner();

private:
    Routine SpawnRoutine();
};

} // namespace ff
