#include "engine/ui/button.h"

#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace ff {

bool Button::IsInteractable() const { return interactable && UiSystem::Interactable(GetObject()); }

void Button::SetInteractable(bool value) {
    interactable = value;
    if (!value) held = 0;
    ShowState();
}

void Button::Click() {
    CallAll(GetWorld(), onClick);
    for (auto& callback : std::vector(clicked)) callback();
}

namespace {
/// Tints the pictures and labels of a button: its own, and those of every child, shown or not (a switch
/// shows one of two), down to any button inside it, which keeps its own state.
void TintAll(const Object& object, Colour tint) {
    std::vector<Graphic*> graphics;
    object.GetAll(graphics);
    for (Graphic* graphic : graphics) graphic->tint = tint;
    for (const Object* child : object.Children())
        if (!child->Get<Button>()) TintAll(*child, tint);
}
} // namespace

void Button::ShowState() {
    TintAll(GetObject(), !IsInteractable() ? disabledTint : held > 0 ? pressedTint : Colour{1, 1, 1, 1});
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    ++held;
    ShowState();
}

void Button::OnPointerUp(const PointerEvent&) {
    held = std::max(0, held - 1);
    ShowState();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Click();
}

} // namespace ff
