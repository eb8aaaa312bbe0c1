#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "engine/ui/pointer_receiver.h"
#include "engine/ui/ui_call.h"

#include <functional>
#include <vector>

namespace ff {

/// A pressable element: a click calls `onClick` (operations by name, from data) and `clicked` (code). While
/// held it tints its pictures and those of its children (labels, icons); not interactable, it greys them all
/// and ignores presses. Give the element a `hitMargin` for a target larger than its picture.
class Button : public Component, public PointerReceiver {
public:
    static void Describe(Schema<Button>& schema) {
        schema.Field("onClick", &Button::onClick)
            .Field("interactable", &Button::interactable)
            .Field("pressedTint", &Button::pressedTint)
            .Field("disabledTint", &Button::disabledTint)
            .Operation("Click", &Button::Click);
    }
    /// Interactable here and in every canvas group above.
    bool IsInteractable() const;
    void SetInteractable(bool value);
    /// What a click does, callable from code and data.
    void Click();

    void OnEnable() override { ShowState(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    std::vector<UiCall> onClick;
    std::vector<std::function<void()>> clicked;
    bool interactable = true;
    Colour pressedTint{0.78f, 0.78f, 0.78f, 1};
    Colour disabledTint{0.6f, 0.6f, 0.6f, 0.6f};

private:
    void ShowState();
    int held = 0; // pointers holding it down
};

} // namespace ff
