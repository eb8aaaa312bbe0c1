#pragma once

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace ff {

class Body;
class Object;
class Sprite;
class World;

/// The travel-fade-return cycle: the body travels to B by velocity, stops, its sprite fades out, it is put
/// back at A, fades in and travels again, until it is removed. Every wait counts game time.
struct TravelFadeCycle {
    static constexpr float ArrivalDistance = 0.1f; // units

    Ref<Body> body;
    Ref<Sprite> sprite;
    Ref<Object> pointA, pointB;
    float speed = 2;           // units per second
    float fadeTime = 1;        // seconds for each fade
    float stopDuration = 0.5f; // seconds at B before fading out
    float originalAlpha = 1;   // the alpha it fades back in to

    /// The whole cycle, for ever. The component that holds this starts it, so that it dies with it.
    Routine Run(World& world);

private:
    void SetAlpha(float alpha);
    void LeaveRidersBehind();
};

} // namespace ff
