#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

#include <vector>

namespace ff {

class Animator;
class VorakDoor;

/// The floor switch that shows once Vorak is beaten: the dinosaur's first step on it raises the doors.
class VorakDoorSwitch : public Component {
public:
    static void Describe(Schema<VorakDoorSwitch>& schema) {
        schema.Field("doorsToOpen", &VorakDoorSwitch::doorsToOpen);
    }

    std::vector<Ref<VorakDoor>> doorsToOpen;

    void Start() override;
    void OnAreaEntered(Collider& other) override;
    bool HasBeenUsed() const { return hasBeenUsed; }

private:
    Animator* anim = nullptr;
    bool hasBeenUsed = false;
};

} // namespace ff
