#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

class Joystick;
class Slider;

/// The dead-zone slider of the settings panel. It stores the dead zone, which every level's stick starts
/// with, and hands it to a stick of its own scene at once.
class JoystickSensitivitySettings : public Component {
public:
    static void Describe(Schema<JoystickSensitivitySettings>& schema) {
        schema.Field("deadZoneSlider", &JoystickSensitivitySettings::deadZoneSlider)
            .Field("joystick", &JoystickSensitivitySettings::joystick);
    }
    void Start() override;

    Ref<Slider> deadZoneSlider;
    Ref<Joystick> joystick; // may be empty: the menu has no stick of its own
};

} // namespace ff
