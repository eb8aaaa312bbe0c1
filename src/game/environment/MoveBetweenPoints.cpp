/*
 * Sets up the travel and fade cycle from this component's fields, then starts its routine.
 */
#include "game/environment/MoveBetweenPoints.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ff {

void MoveBetweenPoints::Start() {
    cycle.rb = GetObject().Get<Body>();
    cycle.spriteRenderer = GetObject().Get<Sprite>();
    cycle.rb->SetGravityScale(0);
    GetObject().SetPosition(pointA->Position());
    // Taken before the routine starts, while the sprite still shows its own alpha.
    cycle.originalAlpha = cycle.spriteRenderer->colour.a;
    cycle.pointA.object = pointA;
    cycle.pointB.object = pointB;
    // Copied once, so later changes to these fields do not reach the cycle.
    cycle.speed = speed;
    cycle.fadeTime = fadeTime;
    cycle.stopDuration = stopDuration;
    StartRoutine(cycle.MoveToPointB(*this));
}

} // namespace ff
