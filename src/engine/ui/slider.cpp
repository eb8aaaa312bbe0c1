/*
 * Turns pointer positions and wanted numbers into a stored value, then moves the fill and handle
 * to match it. Both routes pass through the same clamping; only the announcing setter goes on to
 * call the data-bound calls and then the code callbacks.
 */
#include "engine/ui/slider.h"

#include "engine/scene/object.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

#include <cmath>

namespace ff {

float Slider::Clamped(float wanted) const {
    // NaN would slip through the clamp, so it becomes `min`, as do both infinities.
    if (!std::isfinite(wanted)) wanted = min;
    // std::clamp needs the lower bound first; a slider running from 10 down to 0 still works.
    float low = std::min(min, max), high = std::max(min, max);
    float clamped = std::clamp(wanted, low, high);
    return wholeNumbers ? std::round(clamped) : clamped;
}

float Slider::Normalised() const { return max == min ? 0 : Clamp01((value - min) / (max - min)); }

void Slider::SetValue(float wanted) {
    float next = Clamped(wanted);
    // Also ends the recursion when a callback sets the value it was just given.
    if (next == value) return;
    value = next;
    ShowValue();
    CallAll(GetWorld(), onValueChanged, value);
    // Loops over a copy, since a callback may add or remove callbacks.
    for (auto& callback : std::vector(valueChanged)) callback(value);
}

void Slider::SetValueQuietly(float wanted) {
    value = Clamped(wanted);
    ShowValue();
}

void Slider::Start() { SetValueQuietly(value); }

void Slider::ShowValue() {
    float at = Normalised();
    if (UiRect* bar = fill.Get()) {
        bar->anchorMin.x = 0;
        bar->anchorMax.x = at;
    }
    if (UiRect* knob = handle.Get()) knob->anchorMin.x = knob->anchorMax.x = at;
}

void Slider::SetFromPointer(Vec2 position) {
    if (!interactable || !UiSystem::Interactable(GetObject())) return;
    auto* ui = GetWorld().FindSystem<UiSystem>();
    auto box = ui ? ui->Box(GetObject()) : std::nullopt;
    if (!box) return;
    Rect placed = box->Placed();
    float along = placed.Size().x > 0 ? Clamp01((position.x - placed.min.x) / placed.Size().x) : 0;
    SetValue(Lerp(min, max, along));
}

void Slider::OnPointerDown(const PointerEvent& event) { SetFromPointer(event.position); }
void Slider::OnDrag(const PointerEvent& event) { SetFromPointer(event.position); }

} // namespace ff
