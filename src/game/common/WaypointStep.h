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

    /// One frame's work. Returns whether the mover travelled in it: its rest was over when the frame began.
    bool Advance(Object& mover, const std::vector<Ref<Object>>& points, float speed, float cooldown,
                 float dt);

    float cooldownTimer = 0; // rest left, seconds; below zero while travelling
    int movePointIndex = 0;  // the point being approached
};

} // namespace ff
