#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "engine/ui/pointer_receiver.h"
#include "engine/ui/ui_call.h"

#include <functional>
#include <vector>

namespace ff {

class UiRect;

/// A value between `min` and `max` picked by pressing or dragging along the element, left to right. The
/// value is clamped however it is set, and every change is announced (to `onValueChanged` from data, given
/// the value unless the data names an argument, and to `valueChanged` from code), changes made by code too.
/// The fill stretches to the value and the handle sits at it.
class Slider : public Component, public PointerReceiver {
public:
    static void Describe(Schema<Slider>& schema) {
        schema.Field("min", &Slider::min)
            .Field("max", &Slider::max)
            .Field("value", &Slider::value)
            .Field("wholeNumbers", &Slider::wholeNumbers)
            .Field("interactable", &Slider::interactable)
            .Field("fill", &Slider::fill)
            .Field("handle", &Slider::handle)
            .Field("onValueChanged", &Slider::onValueChanged)
            .Operation("SetValue", &Slider::SetValue);
    }
    float Value() const { return value; }
    void SetValue(float wanted);
    /// Sets it without announcing the change (loading a setting into the screen).
    void SetValueQuietly(float wanted);
    float Normalised() const;

    void Start() override;
    void OnPointerDown(const PointerEvent& event) override;
    bool Drags() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

    float min = 0, max = 1;
    float value = 0;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<UiRect> fill;
    Ref<UiRect> handle;
    std::vector<UiCall> onValueChanged;
    std::vector<std::function<void(float)>> valueChanged;

private:
    float Clamped(float wanted) const;
    void SetFromPointer(Vec2 position);
    void ShowValue();
};

} // namespace ff
