/*
 * Carries a slider's value between the store and the mixer: setup loads it, each change is
 * applied, and disabling writes it back.
 */
#include "game/ui/VolumeController_UI.h"

#include "engine/audio/world_audio.h"
#include "engine/base/store.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"

#include <cmath>

namespace ff {

void VolumeController_UI::SetupVolumeSlider() {
    Slider* bar = slider.Get();
    if (!bar) return;
    // Setup can be called again, so the flag keeps a second callback off the slider.
    if (!listening) {
        Ref<VolumeController_UI> self = this;
        bar->valueChanged.push_back([self](float value) {
            if (VolumeController_UI* controller = self.Get()) controller->Apply(value);
        });
        listening = true;
    }
    bar->min = MinValue;
    bar->SetValue(GetWorld().GetStore().GetFloat(mixerParameter, bar->Value()));
}

// With the multiplier at 20, a value of 1 gives 0 dB and 0.1 gives -20 dB; log10 of 0 has no
// finite result.
void VolumeController_UI::Apply(float value) {
    // The world has the one mixer, so the slider finds it rather than being given it.
    if (auto* audioMixer = GetWorld().FindSystem<WorldAudio>())
        audioMixer->SetParameter(mixerParameter, std::log10(value) * sliderMultiplier);
}

void VolumeController_UI::OnDisable() {
    if (Slider* bar = slider.Get()) GetWorld().GetStore().SetFloat(mixerParameter, bar->Value());
}

} // namespace ff
