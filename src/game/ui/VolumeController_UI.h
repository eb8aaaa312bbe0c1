#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

#include <string>

namespace ff {

class Slider;

/// A volume slider of the settings panel: it drives one mixer parameter (in decibels, log10 of the slider's
/// value times `sliderMultiplier`) and keeps the slider's value under the parameter's name.
class VolumeController_UI : public Component {
public:
    static constexpr float MinValue = 0.001f; // the slider's floor: -60 dB with a multiplier of 20

    static void Describe(Schema<VolumeController_UI>& schema) {
        schema.Field("mixerParameter", &VolumeController_UI::mixerParameter)
            .Field("slider", &VolumeController_UI::slider)
            .Field("sliderMultiplier", &VolumeController_UI::sliderMultiplier)
            .Operation("SetupVolumeSlider", &VolumeController_UI::SetupVolumeSlider);
    }
    /// Listens to the slider and loads the stored value into it, which sets the mixer at once.
    void SetupVolumeSlider();
    void OnDisable() override;

    std::string mixerParameter; // the mixer's parameter and the saved key
    Ref<Slider> slider;
    float sliderMultiplier = 20; // decibels per factor of ten

private:
    void Apply(float value);
    bool listening = false;
};

} // namespace ff
