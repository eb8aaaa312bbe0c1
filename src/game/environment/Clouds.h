#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

class Body;

/// Drifts a cloud sideways at a steady speed on its body.
class Clouds : public Component {
public:
    static void Describe(Schema<Clouds>& schema) {
        schema.Field("speed", &Clouds::speed).Field("facingDirection", &Clouds::facingDirection);
    }
    void Start() override;
    void Update(float dt) override;

private:
    Ref<Body> rb;
    float speed = 0; // units per second
    int facingDirection = 1;
};

} // namespace ff
