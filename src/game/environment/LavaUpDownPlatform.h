#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "game/common/WaypointStep.h"

#include <string>
#include <vector>

namespace ff {

class Animator;

/// A stone raft on a lava geyser, between point 0 (up) and point 1 (down): it waits `startDelay`, drops fast
/// with the lava stream off, rests, and is pushed back up by the lava base. It carries the player only while
/// it rests at the bottom and climbs.
class LavaUpDownPlatform : public Component {
public:
    static void Describe(Schema<LavaUpDownPlatform>& schema) {
        schema.Field("movePoint", &LavaUpDownPlatform::movePoint)
            .Field("upSpeed", &LavaUpDownPlatform::upSpeed)
            .Field("downSpeed", &LavaUpDownPlatform::downSpeed)
            .Field("cooldown", &LavaUpDownPlatform::cooldown)
            .Field("forceAdjustmentMultiplier", &LavaUpDownPlatform::forceAdjustmentMultiplier)
            .Field("startDelay", &LavaUpDownPlatform::startDelay)
            .Field("lavaFlow", &LavaUpDownPlatform::lavaFlow)
            .Field("lavaBase", &LavaUpDownPlatform::lavaBase)
            .Field("checkRadius", &LavaUpDownPlatform::checkRadius)
            .Field("whatIsPlayer", &LavaUpDownPlatform::whatIsPlayer);
    }

    void UpdateLavaFlowState(bool isActive);
    /// Shows or hides the lava base; while the player is near, its bubbling goes on.
    void UpdateLavaBaseState(bool isActive);
    /// Sets the animator's "isFalling" to whether `state` is "isFalling".
    void UpdateAnimationState(const std::string& state);

    void Start() override;
    void Update(float dt) override;
    void OnAreaEntered(Collider& other) override;
    void OnAreaStay(Collider& other) override;
    void OnAreaExited(Collider& other) override;
    void DrawOutlines(DebugDraw& draw) const override;

    std::vector<Ref<Object>> movePoint;
    float upSpeed = 20;   // units per second toward point 0
    float downSpeed = 40; // units per second toward any other point
    float cooldown = 0;   // seconds of rest at each point
    float forceAdjustmentMultiplier = 0.1f;
    float startDelay = 2; // seconds
    Ref<Object> lavaFlow;
    Ref<Object> lavaBase;
    float checkRadius = 0; // units
    LayerMask whatIsPlayer;
    bool playerInRange = false;

    int MovePointIndex() const { return route.movePointIndex; }
    bool HasStarted() const { return hasStarted; }

private:
    void CheckPlayerInRanger();
    /// Switches the lava by the way the platform moved this frame.
    void ShowLavaFor(Vec2 velocity);
    bool Carries() const { return route.movePointIndex == 0; }

    Ref<Animator> animator;
    WaypointStep route;
    float delayTimer = 0;
    bool hasStarted = false;
    Vec2 previousPosition{0, 0};
};

} // namespace ff
