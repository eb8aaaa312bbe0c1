#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "engine/ui/pointer_receiver.h"
#include "engine/ui/ui_rect.h"

#include <memory>
#include <optional>

namespace ff {

class PlayerControls;

/// The on-screen stick: a finger pressed on the base drags the knob, which stays inside the base, and the
/// stick reads how far and which way it was pushed, each axis in -1..1. While no finger holds it, it reads
/// the Move action instead, so the keyboard and a gamepad steer through it too (and the knob shows them).
/// Hidden, it lets go and centres.
class Joystick : public Component, public PointerReceiver {
public:
    static void Describe(Schema<Joystick>& schema) {
        schema.Field("knob", &Joystick::knob)
            .Field("deadZone", &Joystick::deadZone)
            .Field("range", &Joystick::range);
    }
    /// The saved dead zone that every stick starts with, once the player has set one.
    static constexpr const char* DeadZoneKey = "JoystickDeadZone";

    Joystick();
    ~Joystick() override;

    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    /// The push with the dead zone taken out: inside it the stick reads zero.
    Vec2 Direction() const;
    /// A fraction of the knob's travel, 0..1.
    void SetDeadZone(float value) { deadZone = Clamp01(value); }
    float DeadZone() const { return deadZone; }
    bool Held() const { return finger.has_value(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update(float dt) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool Drags() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override { OnDrag(event); }

    Ref<UiRect> knob;
    float deadZone = 0.15f;
    /// How far the knob travels from the centre, as a fraction of the base's half width.
    float range = 0.6f;

private:
    void Follow(Vec2 canvasPoint);
    void Release();
    Vec2 Raw() const;
    void PlaceKnob(Vec2 at);

    std::unique_ptr<PlayerControls> controls;
    std::optional<int> finger; // the pointer holding the stick
    Vec2 push{0, 0};           // where the finger holds it, -1..1 each way, unit length at most
};

} // namespace ff
