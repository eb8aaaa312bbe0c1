#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "game/player/PlayerControls.h"

#include <memory>

namespace ff {

class Joystick;
class Player;
struct Device;

/// Feeds the dinosaur from the action map (keyboard, gamepad) or the on-screen joystick, and notices gamepads
/// being plugged in and out.
class PlayerInputHandler : public Component {
public:
    static void Describe(Schema<PlayerInputHandler>& schema) {
        schema.Field("useMobileInput", &PlayerInputHandler::useMobileInput)
            .Field("joystick", &PlayerInputHandler::joystick);
    }
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update(float dt) override;

    bool useMobileInput = false;
    bool controllerConnected = false;
    Ref<Joystick> joystick; // the on-screen stick: from the scene data, or the first one found at start-up

private:
    void OnDeviceChange(const Device& device, bool added);
    /// The player hears presses only while its component is enabled: a frozen player in a cutscene must not
    /// jump.
    Player* ListeningPlayer() const;

    std::unique_ptr<PlayerControls> controls;
    Player* player = nullptr;
    int deviceSubscription = 0;
};

} // namespace ff
