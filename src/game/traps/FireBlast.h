#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"

#include <vector>

namespace ff {

class Animator;
class Body;
class Sprite;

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

    Vec2 PointA() const { return pointA; }
    Vec2 PointB() const { return pointB; }
    /// The opacity of the blast's own picture (1 without one).
    float Alpha() const;

private:
    Routine MoveToPointB();
    Routine FadeOutAndReset();
    /// The opacity after `elapsed` seconds of a fade from `from` to `to`.
    float FadeAt(float from, float to, float elapsed) const;
    void SetAlpha(float alpha);
    void SetVelocity(Vec2 velocity);

    Vec2 pointA{0, 0};
    Vec2 pointB{0, 0};
    float speed = 2;        // units per second
    float fadeTime = 1;     // seconds of each fade
    float stopDuration = 0; // seconds flaring at the end
    float originalAlpha = 1;
    Ref<Sprite> spriteRenderer;
    Ref<Body> rb;
    Ref<Animator> anim;
    // The pictures of the blast's children fade with its own, each from its own opacity.
    std::vector<std::pair<Ref<Sprite>, float>> childSprites;
};

} // namespace ff
