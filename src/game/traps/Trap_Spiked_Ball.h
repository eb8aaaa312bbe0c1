#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"

namespace ff {

class Body;

/// A spiked ball on a hinged chain: one push sets it going at start-up, then a push every `forceInterval`
/// seconds, right and left by turns, keeps it swinging. Its hurting area belongs to another component.
class Trap_Spiked_Ball : public Component {
public:
    static void Describe(Schema<Trap_Spiked_Ball>& schema) {
        schema.Required("rb", &Trap_Spiked_Ball::rb)
            .Field("pushDirection", &Trap_Spiked_Ball::pushDirection)
            .Field("forceInterval", &Trap_Spiked_Ball::forceInterval)
            .Field("swingForce", &Trap_Spiked_Ball::swingForce)
            .Field("swingingRight", &Trap_Spiked_Ball::swingingRight);
    }

    Ref<Body> rb;
    Vec2 pushDirection{0, 0}; // the first push, an impulse
    float forceInterval = 2;  // seconds between pushes
    float swingForce = 5;     // impulse of each push
    bool swingingRight = true;

    void Start() override;

private:
    Routine ApplySwingForce();
};

} // namespace ff
