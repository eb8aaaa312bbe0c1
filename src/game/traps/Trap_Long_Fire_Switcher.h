#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "game/traps/Trap_Fire.h"

#include <string>

namespace ff {

class Animator;

/// A floor switch that puts out one fire jet for `delayTime` seconds, usually a long while, counted down on a
/// HUD label of its own: switches with the same `trapID` share one label.
class Trap_Long_Fire_Switcher : public Component {
public:
    static void Describe(Schema<Trap_Long_Fire_Switcher>& schema) {
        schema.Field("myTrap", &Trap_Long_Fire_Switcher::myTrap)
            .Field("delayTime", &Trap_Long_Fire_Switcher::delayTime)
            .Field("trapID", &Trap_Long_Fire_Switcher::trapID);
    }

    void Start() override;
    void OnAreaEntered(Collider& other) override;

    Ref<Trap_Fire> myTrap;
    float delayTime = 5; // seconds the jet is off, and the countdown's length
    std::string trapID;

private:
    Ref<Animator> anim;
};

} // namespace ff
