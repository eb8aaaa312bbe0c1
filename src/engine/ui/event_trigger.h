#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "engine/ui/pointer_receiver.h"
#include "engine/ui/ui_call.h"

#include <vector>

namespace ff {

/// Calls operations by name when a pointer goes down on the element and when it is let go (wherever that
/// happens).
class EventTrigger : public Component, public PointerReceiver {
public:
    static void Describe(Schema<EventTrigger>& schema) {
        schema.Field("pointerDown", &EventTrigger::pointerDown).Field("pointerUp", &EventTrigger::pointerUp);
    }
    void OnPointerDown(const PointerEvent&) override { CallAll(GetWorld(), pointerDown); }
    void OnPointerUp(const PointerEvent&) override { CallAll(GetWorld(), pointerUp); }

    std::vector<UiCall> pointerDown;
    std::vector<UiCall> pointerUp;
};

} // namespace ff
