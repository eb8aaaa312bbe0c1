#pragma once

#include "game/traps/WaypointHazard.h"

namespace ff {

/// A spiked iron block that travels its path without resting and turns a quarter turn, smoothly, each time
/// it reaches a point. The next quarter is counted from the angle it has reached, finished or not.
class Trap_CastleBlast : public WaypointHazard {
public:
    static constexpr float ArrivalDistance = 0.1f; // units, in x and y
    static constexpr float QuarterTurn = 90;       // degrees

    static void Describe(Schema<Trap_CastleBlast>& schema) {
        schema.Base<WaypointHazard>().Field("rotationSpeed", &Trap_CastleBlast::rotationSpeed);
    }

    void Start() override;
    void Update(float dt) override;

    float rotationSpeed = 200; // degrees per second
    float targetRotation = 0;  // degrees about z, the turn being made

private:
    void Rotate90DegreesSmooth();
};

} // namespace ff
