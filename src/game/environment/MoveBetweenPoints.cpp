#include "game/environment/MoveBetweenPoints.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ff {

void MoveBetweenPoints::Start() {
    cycle.body = GetObject().Get<Body>();
    cycle.sprite = GetObject().Get<Sprite>();
    cycle.body->SetGravityScale(0);
    GetObject().SetPosition(pointA->Position());
    cycle.originalAlpha = cycle.sprite->colour.a;
    cycle.pointA.object = pointA;
    cycle.pointB.object = pointB;
    cycle.speed = speed;
    cycle.fadeTime = fadeTime;
    cycle.stopDuration = stopDuration;
    StartRoutine(cycle.Run(GetWorld()));
}

} // namespace ff
