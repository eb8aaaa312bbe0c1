#pragma once

#include "engine/scene/ref.h"
#include "game/player/Damage.h"

namespace ff {

class Animator;

/// A fire jet that burns only while it is working. A jet standing on its own flips on and off every
/// `repeatRate` seconds; one placed under a parent keeps its state until a floor switch holds it off.
class Trap_Fire : public Damage {
public:
    static void Describe(Schema<Trap_Fire>& schema) {
        schema.Base<Damage>()
            .Field("isWorking", &Trap_Fire::isWorking)
            .Field("repeatRate", &Trap_Fire::repeatRate)
            .Operation("FireSwitch", &Trap_Fire::FireSwitch)
            .Operation("FireSwitchAfter", &Trap_Fire::FireSwitchAfter);
    }

    /// Flips the jet on or off.
    void FireSwitch();
    /// Holds the jet off for `seconds`, then lights it for good: the cycle does not resume.
    void FireSwitchAfter(float seconds);

    void Start() override;
    void Update(float dt) override;

    bool isWorking = false;
    float repeatRate = 2; // seconds between flips of a jet on its own

protected:
    void OnDamageAreaEntered(Collider& other) override;

private:
    Ref<Animator> anim;
};

} // namespace ff
