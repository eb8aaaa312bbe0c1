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
class Object;
class Sprite;
class World;

/// The travel-fade-return cycle: the body travels to B by velocity, stops, its pictures fade out, it is put
/// back at A, fades in and travels again, until it is removed. Every wait counts game time.
struct TravelFadeCycle {
    static constexpr float ArrivalDistance = 0.1f; // units

    /// An end of the path: a scene object, read as each leg begins, or a fixed point.
    struct End {
        Ref<Object> object;
        Vec2 point{0, 0};
        Vec2 Position() const { return object ? object->Position() : point; }
    };

    Ref<Body> body;
    Ref<Sprite> sprite;
    End pointA, pointB;
    float speed = 2;           // units per second
    float fadeTime = 1;        // seconds for each fade
    float stopDuration = 0.5f; // seconds at B before fading out
    float originalAlpha = 1;   // the alpha it fades back in to
    /// Called on arriving at B, and once back at A and faded in, before it travels again.
    std::function<void()> onArrived, onReturned;

    /// Fades the pictures of the body's children with its own sprite, each from its own opacity.
    void FadeChildrenToo();
    /// The whole cycle, for ever. The component that holds this starts it, so that it dies with it.
    Routine Run(World& world);
    /// The alpha `elapsed` seconds into a fade from `startAlpha` to `endAlpha` over `fadeTime`.
    float FadeAt(float startAlpha, float endAlpha, float elapsed) const;
    /// The opacity of the sprite (1 without one).
    float Alpha() const;

private:
    void SetAlpha(float alpha);
    void LeaveRidersBehind();

    std::vector<std::pair<Ref<Sprite>, float>> children; // with their own opacity
};

} // namespace ff
