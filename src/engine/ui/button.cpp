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

void Button::ShowState() {
    Colour tint = !IsInteractable() ? disabledTint : held > 0 ? pressedTint : Colour{1, 1, 1, 1};
    std::vector<Graphic*> graphics;
    GetObject().GetAll(graphics);
    for (Graphic* graphic : graphics) graphic->tint = tint;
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
