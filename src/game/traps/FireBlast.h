#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "game/common/TravelFadeCycle.h"

namespace ff {

class Animator;

/// A ball of fire that travels from one point to another, flares there ("fireDown"), fades away, comes back
/// at the start and fades in to travel again, for ever. Its spawner hands it the path; what hurts is the
/// template's own damage area. Its clips call PlaySFX, heard only while the player is near.
class FireBlast : public Component {
public:
    static void Describe(Schema<FireBlast>& schema) {
        schema.Field("checkRadius", &FireBlast::checkRadius)
            .Field("whatIsPlayer", &FireBlast::whatIsPlayer)
            .Operation("PlaySFX", &FireBlast::PlaySFX);
    }

    /// Sets the path and timings and starts the blast at `start`.
    void Initialize(Vec2 start, Vec2 end, float moveSpeed, float fadeDuration, float stopTime);
    void PlaySFX(int sfxToPlay);

    void Awake() override;
    void Update(float dt) override;
    void DrawOutlines(DebugDraw& draw) const override;

    float checkRadius = 8; // units around the blast in which its sounds play
    LayerMask whatIsPlayer;
    bool playerInRange = false;

    Vec2 PointA() const { return cycle.pointA.point; }
    Vec2 PointB() const { return cycle.pointB.point; }
    /// The opacity of the blast's own picture (1 without one).
    float Alpha() const { return cycle.Alpha(); }

private:
    TravelFadeCycle cycle; // the travel, flare, fade and return, shared with the drifting platforms
    Ref<Animator> anim;
};

} // namespace ff
