#pragma once

#include "game/traps/WaypointHazard.h"

namespace ff {

/// A spinning saw that runs along its path to the last point and back to the first without resting,
/// flipping over at each end.
class Trap_Saw_Extended : public WaypointHazard {
public:
    static constexpr float ArrivalDistance = 0.15f; // units, in x and y

    static void Describe(Schema<Trap_Saw_Extended>& schema) { schema.Base<WaypointHazard>(); }

    void Start() override;
    void Update(float dt) override;
};

} // namespace ff
