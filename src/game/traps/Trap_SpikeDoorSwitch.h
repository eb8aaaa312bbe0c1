#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "game/traps/Trap_SpikeDoor.h"

namespace ff {

class Animator;

/// A floor switch that sinks one spike door while the HUD's shared countdown runs. The door rises again
/// `triggerTime` seconds before the countdown ends, so the count warns of it.
class Trap_SpikeDoorSwitch : public Component {
public:
    static void Describe(Schema<Trap_SpikeDoorSwitch>& schema) {
        schema.Field("spikeDoor", &Trap_SpikeDoorSwitch::spikeDoor)
            .Field("delayTime", &Trap_SpikeDoorSwitch::delayTime)
            .Field("triggerTime", &Trap_SpikeDoorSwitch::triggerTime);
    }

    void Start() override;
    void OnAreaEntered(Collider& other) override;

    Ref<Trap_SpikeDoor> spikeDoor;
    float delayTime = 5;   // seconds of countdown
    float triggerTime = 2; // seconds before the countdown's end that the door rises

private:
    Ref<Animator> anim; // shows the press, when the switch has one
};

} // namespace ff
