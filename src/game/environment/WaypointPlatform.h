#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "game/common/WaypointStep.h"

#include <vector>

namespace ff {

class Animator;

/// A platform that rests at each of its waypoints in turn and carries the player who stands on it. The
/// animator's "isWorking" shows whether it travels; its events play sounds while the player is near.
class WaypointPlatform : public Component {
public:
    static void Describe(Schema<WaypointPlatform>& schema) {
        schema.Field("checkRadius", &WaypointPlatform::checkRadius)
            .Field("whatIsPlayer", &WaypointPlatform::whatIsPlayer)
            .Field("movePoint", &WaypointPlatform::movePoint)
            .Field("speed", &WaypointPlatform::speed)
            .Field("cooldown", &WaypointPlatform::cooldown)
            .Field("forceAdjustmentMultiplier", &WaypointPlatform::forceAdjustmentMultiplier)
            .Operation("PlaySFX", &WaypointPlatform::PlaySFX);
    }

    /// Plays the effect while the player is within `checkRadius`; called by the platform's clips.
    void PlaySFX(int sfxToPlay);

    void Start() override;
    void Update(float dt) override;
    void OnAreaEntered(Collider& other) override;
    void OnAreaStay(Collider& other) override;
    void OnAreaExited(Collider& other) override;
    void DrawOutlines(DebugDraw& draw) const override;

    float checkRadius = 0; // units
    LayerMask whatIsPlayer;
    std::vector<Ref<Object>> movePoint;
    float speed = 0;    // units per second
    float cooldown = 0; // seconds of rest at each waypoint
    float forceAdjustmentMultiplier = 0.1f;
    bool playerInRange = false;

    float CooldownTimer() const { return route.cooldownTimer; }
    int MovePointIndex() const { return route.movePointIndex; }

private:
    void CheckPlayerInRanger();

    Ref<Animator> anim;
    WaypointStep route;
    Vec2 previousPosition{0, 0};
};

} // namespace ff
