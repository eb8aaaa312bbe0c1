/*
 * Turns a finger's place on the base into a push vector, and falls back to the Move action when no
 * finger holds the stick. Pointer events lead to Follow, which stores the push that Raw and
 * Direction read later. Disabling lets go of the finger first, then switches the controls off.
 */
#include "game/ui/Joystick.h"

#include "engine/base/store.h"
#include "engine/input/world_input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/player/PlayerControls.h"

namespace ff {

namespace {
Vec2 ClampLength(Vec2 v) {
    // Shorter vectors pass unchanged, so zero is never divided; (1, 1) becomes about (0.71, 0.71).
    float length = Length(v);
    return length > 1 ? v / length : v;
}
} // namespace

Joystick::Joystick() = default;
// Defined here because unique_ptr needs the complete PlayerControls type to delete it.
Joystick::~Joystick() = default;

void Joystick::Awake() {
    // The menu's settings keep the player's dead zone; a stick without one keeps its own.
    const Store& store = GetWorld().GetStore();
    if (store.HasKey(DeadZoneKey)) SetDeadZone(store.GetFloat(DeadZoneKey, deadZone));
    if (auto* input = GetWorld().FindSystem<WorldInput>())
        controls = std::make_unique<PlayerControls>(*input);
}

void Joystick::OnEnable() {
    if (controls) controls->Enable();
}

void Joystick::OnDisable() {
    Release();
    if (controls) controls->Disable();
}

void Joystick::OnDestroy() { controls.reset(); }

Vec2 Joystick::Raw() const {
    if (!IsActiveAndEnabled()) return {0, 0};
    if (finger) return push;
    return controls ? ClampLength(controls->Player.Move.ReadValue()) : Vec2{0, 0};
}

Vec2 Joystick::Direction() const {
    Vec2 raw = Raw();
    // The rest is not rescaled: with a dead zone of 0.15, a push of 0.1 reads 0 and one of 0.2
    // reads 0.2.
    if (Length(raw) <= deadZone) return {0, 0};
    return raw;
}

void Joystick::Update(float /*dt*/) {
    // The knob shows the keys and the pad too, while no finger holds it.
    if (!finger) PlaceKnob(Raw());
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (finger) return; // a second finger on the base does not take it over
    finger = event.pointer;
    Follow(event.position);
}

void Joystick::OnDrag(const PointerEvent& event) {
    // An empty finger equals no pointer id, so a drag without an accepted press is ignored.
    if (finger == event.pointer) Follow(event.position);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (finger == event.pointer) Release();
}

void Joystick::Follow(Vec2 canvasPoint) {
    auto* ui = GetWorld().FindSystem<UiSystem>();
    auto box = ui ? ui->Box(GetObject()) : std::nullopt;
    if (!box) return;
    Rect placed = box->Placed();
    // A placed base 200 wide with range 0.6 gives a reach of 60: a finger 30 right of centre
    // pushes 0.5, one 90 right is cut to 1.
    float reach = placed.Size().x / 2 * range;
    push = reach > 0 ? ClampLength((canvasPoint - placed.Centre()) / reach) : Vec2{0, 0};
    PlaceKnob(push);
}

void Joystick::Release() {
    finger.reset();
    push = {0, 0};
    PlaceKnob(push);
}

void Joystick::PlaceKnob(Vec2 at) {
    UiRect* knobRect = knob.Get();
    UiRect* base = GetObject().Get<UiRect>();
    if (!knobRect || !base) return;
    knobRect->anchoredPosition = at * (base->size.x / 2 * range);
}

} // namespace ff
