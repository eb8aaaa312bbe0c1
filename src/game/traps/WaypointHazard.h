#pragma once

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "game/common/WaypointStep.h"
#include "game/player/Damage.h"

#include <vector>

namespace ff {

class Animator;

/// What the saws, the castle blast and the water spinner share: a path of points in the scene that the
/// hazard travels through the shared waypoint step, a touch that hurts, and sounds from its clip's events
/// that play only while the player is within `checkRadius`. It starts on its first point.
class WaypointHazard : public Damage {
public:
    static void Describe(Schema<WaypointHazard>& schema) {
        schema.Base<Damage>()
            .RequiredList("movePoint", &WaypointHazard::movePoint)
            .Field("speed", &WaypointHazard::speed)
            .Field("checkRadius", &WaypointHazard::checkRadius)
            .Field("whatIsPlayer", &WaypointHazard::whatIsPlayer)
            .Operation("PlaySFX", &WaypointHazard::PlaySFX);
    }

    /// Plays the effect while the player is within `checkRadius`; called by the hazard's clips.
    void PlaySFX(int sfxToPlay);

    void Start() override;
    void DrawOutlines(DebugDraw& draw) const override;

    std::vector<Ref<Object>> movePoint;
    float speed = 0;        // units per second
    float checkRadius = 12; // units
    LayerMask whatIsPlayer;
    bool playerInRange = false;

    int MovePointIndex() const { return route.movePointIndex; }

protected:
    void CheckPlayerInRange();
    /// One frame along the path by `rules`, resting `cooldown` seconds at each point.
    WaypointStep::Result Travel(float dt, float cooldown, const WaypointStep::Rules& rules);
    /// Turns the hazard upside down about its path and puts its x scale back to 1.
    void Flip();
    void SetWorking(bool working);

    Ref<Animator> anim;
    WaypointStep route;
};

} // namespace ff
