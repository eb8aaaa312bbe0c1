/*
 * Turns device input into calls on the Player of the same object: jump and attack arrive as
 * callbacks, while horizontal movement is polled into hInput at each Update. Awake builds the
 * controls that enabling, disabling and updating rely on, so it must run before them. Gamepad
 * changes set the flags by which Update picks its source.
 */
#include "game/player/PlayerInputHandler.h"

#include "engine/base/log.h"
#include "engine/input/world_input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/player/Player.h"
#include "game/ui/Joystick.h"

namespace ff {

void PlayerInputHandler::Awake() {
    auto& input = *GetWorld().FindSystem<WorldInput>();
    controls = std::make_unique<PlayerControls>(input);
    player = GetObject().Get<Player>();
    controls->Player.Jump.performed.Add([this](Action&) {
        if (Player* p = ListeningPlayer()) {
            p->OnJumpPress();
            p->OnJump();
        }
    });
    controls->Player.Jump.cancelled.Add([this](Action&) {
        if (Player* p = ListeningPlayer()) p->OnJumpRelease();
    });
    controls->Player.Attack.performed.Add([this](Action&) {
        if (Player* p = ListeningPlayer()) p->OnAttack();
    });
    deviceSubscription = input.SubscribeDeviceChange(
        [this](const Device& device, bool added) { OnDeviceChange(device, added); });
}

// Asked at each press instead of adding and removing callbacks, so a player enabled again hears
// presses at once.
Player* PlayerInputHandler::ListeningPlayer() const { return player && player->Enabled() ? player : nullptr; }

void PlayerInputHandler::Start() {
    if (useMobileInput && !joystick) joystick = GetWorld().FindByType<Joystick>();
}

void PlayerInputHandler::OnEnable() { controls->Enable(); }

void PlayerInputHandler::OnDisable() {
    controls->Disable();
    if (deviceSubscription) GetWorld().FindSystem<WorldInput>()->Unsubscribe(deviceSubscription);
    // Zero means no subscription, so OnDestroy after OnDisable does not unsubscribe a second time.
    deviceSubscription = 0;
}

void PlayerInputHandler::OnDestroy() {
    if (deviceSubscription) GetWorld().FindSystem<WorldInput>()->Unsubscribe(deviceSubscription);
    deviceSubscription = 0;
    controls.reset();
}

void PlayerInputHandler::Update(float /*dt*/) {
    // A connected gamepad takes precedence over the stick. With mobile input on but no stick
    // found, movement falls through to the action map.
    if (controllerConnected) {
        useMobileInput = false;
    } else if (Joystick* stick = joystick.Get(); useMobileInput && stick) {
        player->hInput = stick->Horizontal();
        return;
    }
    player->hInput = controls->Player.Move.ReadValue().x;
}

void PlayerInputHandler::OnDeviceChange(const Device& device, bool added) {
    if (device.kind != DeviceKind::Gamepad) return;
    if (added) {
        // Unplugging does not set this back, so movement then still comes from the action map.
        useMobileInput = false;
        controllerConnected = true;
        log::Info("🎮 Controller connected: {}", device.displayName);
    } else {
        controllerConnected = false;
        log::Info("🎮 Controller disconnected: {}", device.displayName);
    }
}

} // namespace ff
