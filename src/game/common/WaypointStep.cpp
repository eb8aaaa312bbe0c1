#include "game/common/WaypointStep.h"

#include "engine/scene/object.h"

namespace ff {

bool WaypointStep::Advance(Object& mover, const std::vector<Ref<Object>>& points, float speed, float cooldown,
                           float dt) {
    cooldownTimer -= dt; // also while travelling: the timer keeps falling below zero
    bool travelling = cooldownTimer < 0;
    if (!travelling || points.empty()) return travelling;
    movePointIndex %= static_cast<int>(points.size());
    Vec2 target = points[static_cast<size_t>(movePointIndex)]->Position();
    mover.SetPosition(MoveTowards(mover.Position(), target, speed * dt));
    if (Distance(mover.Position(), target) < ArrivalDistance) {
        cooldownTimer = cooldown;
        movePointIndex = (movePointIndex + 1) % static_cast<int>(points.size());
    }
    return travelling;
}

} // namespace ff
