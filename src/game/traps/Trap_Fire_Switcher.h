#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "game/traps/Trap_Fire.h"

namespace ff {

class Animator;
class InGame_UI;

/// A floor switch that puts out one fire jet for `delayTime` seconds while the HUD's shared countdown runs.
/// Every step onto it starts the hold and the countdown afresh.
class Trap_Fire_Switcher : public Component {
public:
    static void Describe(Schema<Trap_Fire_Switcher>& schema) {
        schema.Field("myTrap", &Trap_Fire_Switcher::myTrap)
            .Field("delayTime", &Trap_Fire_Switcher::delayTime);
    }

    void Start() override;
    void OnAreaEntered(Collider& other) override;

    Ref<Trap_Fire> myTrap;
    float delayTime = 5; // seconds the jet is off, and the countdown's length

protected:
    /// Where the hold is counted down on the HUD.
    virtual void StartCountdown(InGame_UI& hud);

private:
    Ref<Animator> anim;
};

} // namespace ff
