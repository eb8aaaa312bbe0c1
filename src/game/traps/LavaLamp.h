#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

class Body;
class Object;

/// A blob of lava that glides to and fro between two points at a steady speed, turning back as it reaches
/// each. Its hurting area belongs to another component.
class LavaLamp : public Component {
public:
    static void Describe(Schema<LavaLamp>& schema) {
        schema.Required("pointA", &LavaLamp::pointA)
            .Required("pointB", &LavaLamp::pointB)
            .Field("speed", &LavaLamp::speed);
    }

    static constexpr float ArriveDistance = 0.1f; // units from an end point where it turns back

    Ref<Object> pointA, pointB;
    float speed = 2; // units per second
    Vec2 target{0, 0};

    void Start() override;
    void FixedUpdate(float dt) override;

private:
    void MoveBetweenPoints();

    Ref<Body> rb;
};

} // namespace ff
