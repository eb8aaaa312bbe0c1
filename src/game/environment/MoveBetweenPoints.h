#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "game/common/TravelFadeCycle.h"

namespace ff {

/// Drifts from `pointA` to `pointB` (a log on the current, a leaf on the wind), fades away there, and comes
/// back at A to drift again, for ever.
class MoveBetweenPoints : public Component {
public:
    static void Describe(Schema<MoveBetweenPoints>& schema) {
        schema.Field("pointA", &MoveBetweenPoints::pointA)
            .Field("pointB", &MoveBetweenPoints::pointB)
            .Field("speed", &MoveBetweenPoints::speed)
            .Field("fadeTime", &MoveBetweenPoints::fadeTime)
            .Field("stopDuration", &MoveBetweenPoints::stopDuration);
    }

    void Start() override;

    Ref<Object> pointA, pointB;
    float speed = 2;           // units per second
    float fadeTime = 1;        // seconds
    float stopDuration = 0.5f; // seconds

private:
    TravelFadeCycle cycle;
};

} // namespace ff
