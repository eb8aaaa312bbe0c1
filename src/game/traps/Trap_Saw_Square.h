#pragma once

#include "game/traps/WaypointHazard.h"

namespace ff {

/// A spinning saw that circles its path without resting or flipping: around the edge of a block, say.
class Trap_Saw_Square : public WaypointHazard {
public:
    static constexpr float ArrivalDistance = 0.1f; // units, in x and y

    static void Describe(Schema<Trap_Saw_Square>& schema) { schema.Base<WaypointHazard>(); }

    void Start() override;
    void Update(float dt) override;
};

} // namespace ff
