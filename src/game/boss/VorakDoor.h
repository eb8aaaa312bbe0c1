#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"

namespace ff {

class Animator;

/// A portcullis of the boss arena, raised and dropped by its animator's bool "open". Every door starts
/// raised; its clips call `DoorShake` where the gate hits its stop.
class VorakDoor : public Component {
public:
    static void Describe(Schema<VorakDoor>& schema) {
        schema.Field("facingDirection", &VorakDoor::facingDirection)
            .Field("sfxToPlay", &VorakDoor::sfxToPlay)
            .Operation("CloseDoor", &VorakDoor::CloseDoor)
            .Operation("OpenDoor", &VorakDoor::OpenDoor)
            .Operation("DoorShake", &VorakDoor::DoorShake);
    }

    int facingDirection = -1; // which way its shakes push the screen
    int sfxToPlay = 1;

    void Start() override;
    /// Drops the gate, silently.
    void CloseDoor();
    /// Raises the gate with three small shakes and its sound.
    void OpenDoor();
    /// A heavy shake with the door's rumble, from its clips.
    void DoorShake();

    bool IsOpen() const { return open; }

private:
    Routine ShakeMultipleTimes(int direction, int times, float interval);
    void SetOpen(bool value);

    Animator* anim = nullptr;
    bool open = true;
};

} // namespace ff
