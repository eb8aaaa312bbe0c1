#pragma once

#include "engine/scene/routine.h"
#include "game/spawners/HazardDrop.h"

namespace ff {

/// Hazards without end: from its first enabling it drops one every `spawnInterval` seconds for as long as
/// its object stays active. Once stopped by a deactivation it does not start again. With an `activeRange`
/// it keeps its beat but drops only while something on `whatIsPlayer` is within that range, so that a rain
/// far ahead neither breaks rocks out of sight and earshot nor fills the lagoon with them.
class WoodSpawner : public HazardDrop {
public:
    static void Describe(Schema<WoodSpawner>& schema) {
        schema.Base<HazardDrop>()
            .Field("activeRange", &WoodSpawner::activeRange)
            .Field("whatIsPlayer", &WoodSpawner::whatIsPlayer);
    }

    float activeRange = 0; // units from the object; 0 drops wherever the dinosaur is
    LayerMask whatIsPlayer;

    void OnEnable() override;

private:
    Routine SpawnLoop();
    bool PlayerInRange();
};

} // namespace ff
