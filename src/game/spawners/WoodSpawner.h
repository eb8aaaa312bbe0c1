#pragma once

#include "engine/scene/routine.h"
#include "game/spawners/HazardDrop.h"

namespace ff {

/// Hazards without end: from its first enabling it drops one every `spawnInterval` seconds for as long as
/// its object stays active. Once stopped by a deactivation it does not start again.
class WoodSpawner : public HazardDrop {
public:
    static void Describe(Schema<WoodSpawner>& schema) { schema.Base<HazardDrop>(); }

    void OnEnable() override;

private:
    Routine SpawnLoop();
};

} // namespace ff
