#pragma once

#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <vector>

namespace ff {

class Object;

/// The waypoint step that platforms, saws and spinners share: rest at a point for `cooldown` seconds, travel
/// to the next point at `speed`, arrive within `ArrivalDistance`, and go round the list again. The first
/// frame finds the mover on point 0 and counts it as arrived, so it rests there first.
class WaypointStep {
public:
    static constexpr float ArrivalDistance = 0.15f; // units, in x and y

    /// How a mover goes along its list. The platforms take the defaults.
    struct Rules {
        float arrivalDistance = ArrivalDistance; // units, in x and y
        /// Test for arrival in resting frames too. A mover with a single point then arrives every frame and
        /// never ends its rest.
        bool arriveWhileResting = false;
        /// Run out to the last point and back to point 0 (taking each end twice over) instead of looping.
        bool backAndForth = false;
    };

    /// What one frame did.
    struct Result {
        bool travelled = false; // its rest was over when the frame began
        bool arrived = false;
        int turns = 0; // ends of a back-and-forth route turned at: 0, 1 or, on a single point, 2
    };

    /// One frame's work. Returns whether the mover travelled in it: its rest was over when the frame began.
    bool Advance(Object& mover, const std::vector<Ref<Object>>& points, float speed, float cooldown,
                 float dt);
    /// The same, by the given rules.
    Result Step(Object& mover, const std::vector<Ref<Object>>& points, float speed, float cooldown, float dt,
                const Rules& rules);

    float cooldownTimer = 0;  // rest left, seconds; below zero while travelling
    int movePointIndex = 0;   // the point being approached
    bool goingForward = true; // on a back-and-forth route

private:
    int NextIndex(int count, const Rules& rules, int& turns);
};

} // namespace ff
