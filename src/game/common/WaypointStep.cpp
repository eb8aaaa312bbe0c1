/*
 * Moves an object along a list of points, one call a frame. Step runs the rest timer down, moves
 * the object once the timer is below zero, and on arrival restarts it and takes the next target
 * from NextIndex. Timer, index and direction carry over between calls, so each mover needs its own
 * instance.
 */
#include "game/common/WaypointStep.h"

#include "engine/scene/object.h"

namespace ff {

bool WaypointStep::Advance(Object& mover, const std::vector<Ref<Object>>& points, float speed, float cooldown,
                           float dt) {
    return Step(mover, points, speed, cooldown, dt, Rules{}).travelled;
}

WaypointStep::Result WaypointStep::Step(Object& mover, const std::vector<Ref<Object>>& points, float speed,
                                        float cooldown, float dt, const Rules& rules) {
    Result result;
    cooldownTimer -= dt; // also while travelling: the timer keeps falling below zero
    result.travelled = cooldownTimer < 0;
    if (points.empty()) return result;
    int count = static_cast<int>(points.size());
    // Brings the index back into range if the list is shorter than before; the empty test above
    // prevents a modulo by zero.
    movePointIndex %= count;
    if (!result.travelled && !rules.arriveWhileResting) return result;
    Vec2 target = points[static_cast<size_t>(movePointIndex)]->Position();
    if (result.travelled) mover.SetPosition(MoveTowards(mover.Position(), target, speed * dt));
    if (Distance(mover.Position(), target) < rules.arrivalDistance) {
        result.arrived = true;
        cooldownTimer = cooldown;
        movePointIndex = NextIndex(count, rules, result.turns);
    }
    return result;
}

int WaypointStep::NextIndex(int count, const Rules& rules, int& turns) {
    if (!rules.backAndForth) return (movePointIndex + 1) % count;
    int step = 1;
    if (movePointIndex == 0) {
        ++turns;
        goingForward = true;
    } else if (!goingForward) {
        step = -1;
    }
    // With three points the targets run 0, 1, 2, 2, 1, 0, 1.
    int next = movePointIndex + step;
    if (next >= count) {
        // Past the far end: the last point is the target once more, for the frame it takes to turn.
        goingForward = false;
        next = count - 1;
        ++turns;
    }
    return next;
}

} // namespace ff
