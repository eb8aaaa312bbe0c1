#pragma once

#include "game/traps/WaypointHazard.h"

#include <vector>

namespace ff {

/// A spinning water wheel that circles its path without resting and, at random moments, throws a water
/// blast up and out from one of its fire points.
class Trap_WaterSpinner : public WaypointHazard {
public:
    static constexpr float ArrivalDistance = 0.1f; // units, in x and y
    static constexpr float SmallestRise = 0.3f;    // of a throw's direction before it is made unit length

    static void Describe(Schema<Trap_WaterSpinner>& schema) {
        schema.Base<WaypointHazard>()
            .Required("waterBlastPrefab", &Trap_WaterSpinner::waterBlastPrefab)
            .RequiredList("firePoints", &Trap_WaterSpinner::firePoints)
            .Field("fireForce", &Trap_WaterSpinner::fireForce)
            .Field("minFireDelay", &Trap_WaterSpinner::minFireDelay)
            .Field("maxFireDelay", &Trap_WaterSpinner::maxFireDelay);
    }

    void Start() override;
    void Update(float dt) override;
    void DrawOutlines(DebugDraw& draw) const override;

    TemplateRef waterBlastPrefab;
    std::vector<Ref<Object>> firePoints;
    float fireForce = 5;    // units per second of a thrown blast
    float minFireDelay = 1; // seconds between throws, drawn between the two
    float maxFireDelay = 3;
    float fireTimer = 0; // seconds to the next throw

private:
    void FireWaterBlasts();
    float DrawDelay();
};

} // namespace ff
