#pragma once

#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

#include <functional>
#include <utility>
#include <vector>

namespace ff {

class Body;
class Component;
class Object;
class Sprite;
class World;

/// The travel-fade-return cycle of the drifting platforms and the fire blasts: the body travels to B by
/// velocity, stops, its pictures fade out, it is put back at A, fades in and travels again, until its owner
/// is removed. Every wait counts game time.
struct TravelFadeCycle {
    static constexpr float ArrivalDistance = 0.1f; // units

    /// An end of the path: a scene object, read as each leg begins, or a fixed point.
    struct End {
        Ref<Object> object;
        Vec2 point{0, 0};
        Vec2 Position() const { return object ? object->Position() : point; }
    };

    /// A fade to wait for: its first step is taken when it is made, the rest one a frame.
    struct FadeWait : detail::WaitAwaiter {
        bool done = false;
        bool await_ready() const noexcept { return done; }
    };

    Ref<Body> rb;
    Ref<Sprite> spriteRenderer;
    End pointA, pointB;
    float speed = 2;           // units per second
    float fadeTime = 1;        // seconds for each fade
    float stopDuration = 0.5f; // seconds at B before fading out
    float originalAlpha = 1;   // the alpha it fades back in to
    /// Called on arriving at B, and once back at A and faded in, before it travels again.
    std::function<void()> onArrived, onReturned;

    /// Fades the pictures of the body's children with its own sprite, each from its own opacity.
    void FadeChildrenToo();
    /// Travels to B, rests, and starts FadeOutAndReset on `owner`, which the cycle dies with.
    Routine MoveToPointB(Component& owner);
    /// Fades out, goes back to A, fades in, and starts MoveToPointB on `owner` again.
    Routine FadeOutAndReset(Component& owner);
    /// The sprite's alpha from `startAlpha` to `endAlpha` over `fadeTime`, ending on `endAlpha` exactly; a
    /// fade time of 0 or less sets it at once.
    FadeWait Fade(World& world, float startAlpha, float endAlpha);
    /// The opacity of the sprite (1 without one).
    float Alpha() const;

private:
    void SetAlpha(float alpha);
    void LeaveRidersBehind();

    std::vector<std::pair<Ref<Sprite>, float>> children; // with their own opacity
};

} // namespace ff
