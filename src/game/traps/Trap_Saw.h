#pragma once

#include "game/traps/WaypointHazard.h"

namespace ff {

/// A spinning saw that rests `cooldown` seconds at each point of its path, flips over and travels on to the
/// next, looping over the list. It rests at point 0 before it first sets off. Its animator's "isWorking" is
/// true while it travels.
class Trap_Saw : public WaypointHazard {
public:
    static constexpr float ArrivalDistance = 0.15f; // units, in x and y

    static void Describe(Schema<Trap_Saw>& schema) {
        schema.Base<WaypointHazard>().Field("cooldown", &Trap_Saw::cooldown);
    }

    void Update(float dt) override;

    float cooldown = 1; // seconds of rest at each point

    float CooldownTimer() const { return route.cooldownTimer; }
};

} // namespace ff
