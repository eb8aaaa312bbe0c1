#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// The great rex heard from afar: a roar and a heavy shake at once and then every `shakeInterval` seconds,
/// until the dinosaur reaches this object's area, which silences it for good.
class Trex_Sound_Shake : public Component {
public:
    static void Describe(Schema<Trex_Sound_Shake>& schema) {
        schema.Field("facingDirection", &Trex_Sound_Shake::facingDirection)
            .Field("shakeInterval", &Trex_Sound_Shake::shakeInterval)
            .Operation("RexShake", &Trex_Sound_Shake::RexShake);
    }

    void Start() override;
    void OnAreaEntered(Collider& other) override;

    /// One roar and shake.
    void RexShake();

    int facingDirection = 1;
    float shakeInterval = 3; // seconds between roars

private:
    Routine RoarLoop();
};

} // namespace ff
