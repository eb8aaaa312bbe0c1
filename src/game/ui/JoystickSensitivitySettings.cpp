/*
 * Sets the slider from the stored dead zone, then writes each change to the store and to the
 * linked stick, if there is one.
 */
#include "game/ui/JoystickSensitivitySettings.h"

#include "engine/base/store.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/Joystick.h"

namespace ff {

void JoystickSensitivitySettings::Start() {
    Slider* bar = deadZoneSlider.Get();
    if (!bar) return;
    bar->SetValueQuietly(GetWorld().GetStore().GetFloat(Joystick::DeadZoneKey, 0));
    // The slider keeps the callback, so it captures a Ref and does nothing once this component is
    // gone.
    Ref<JoystickSensitivitySettings> self = this;
    bar->valueChanged.push_back([self](float value) {
        JoystickSensitivitySettings* settings = self.Get();
        if (!settings) return;
        if (Joystick* stick = settings->joystick.Get()) stick->SetDeadZone(value);
        settings->GetWorld().GetStore().SetFloat(Joystick::DeadZoneKey, value);
    });
}

} // namespace ff
