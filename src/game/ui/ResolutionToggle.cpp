/*
 * Ties the render scale slider to the display, the store, the percentage label and the preview
 * picture. Start takes the stored scale, or the memory tier if there is none, applies it and then
 * sets up the slider. From there on each change goes through OnSliderChanged, which is the only
 * place here that writes the record.
 */
#include "game/ui/ResolutionToggle.h"

#include "engine/base/log.h"
#include "engine/base/store.h"
#include "engine/graphics/display.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/ResolutionInitializer.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace ff {

namespace {
// Each limit belongs to the tier below it: 0.4 is still extra low, 0.6 low and 0.85 mid, while
// 0.86 is high.
constexpr float ExtraLowUpTo = 0.4f;
constexpr float LowUpTo = 0.6f;
constexpr float MidUpTo = 0.85f;
} // namespace

std::string ResolutionToggle::Percentage(float scale) {
    // nearbyint rounds in the default mode, to nearest with halves to even.
    return fmt::format("{}%", static_cast<int>(std::nearbyint(scale * 100)));
}

const std::string& ResolutionToggle::PreviewFor(float scale) const {
    if (scale <= ExtraLowUpTo) return extraLowResSprite;
    if (scale <= LowUpTo) return lowResSprite;
    if (scale <= MidUpTo) return midResSprite;
    return highResSprite;
}

void ResolutionToggle::Start() {
    Display* display = GetWorld().FindSystem<Display>();
    if (!display) {
        log::Error("Render pipeline settings are missing: the render scale slider does nothing");
        return;
    }
    const Store& store = GetWorld().GetStore();
    float scale = 0;
    if (store.HasKey(PREF_KEY)) {
        scale = store.GetFloat(PREF_KEY, 1);
    } else {
        scale = ResolutionInitializer::ScaleForMemory(display->memoryMegabytes);
        log::Info("[ResolutionSliderSmart_Tiered] Device RAM: {}MB → Default scale: {}",
                  display->memoryMegabytes, scale);
    }
    // Needs minScale <= maxScale, as std::clamp is undefined otherwise. With the default range a
    // record of 0.2 becomes 0.3.
    scale = std::clamp(scale, minScale, maxScale);
    // Applied before the slider is looked up, so the scale and label are right even without one.
    Apply(scale);
    Slider* bar = resolutionSlider.Get();
    if (!bar) return;
    bar->min = minScale;
    bar->max = maxScale;
    // The handler is added only after this, so placing the handle at startup does not run
    // OnSliderChanged and save.
    bar->SetValueQuietly(scale);
    if (Image* preview = previewImage.Get()) preview->sprite = PreviewFor(scale);
    Ref<ResolutionToggle> self = this;
    bar->valueChanged.push_back([self](float value) {
        if (ResolutionToggle* toggle = self.Get()) toggle->OnSliderChanged(value);
    });
}

void ResolutionToggle::Apply(float scale) {
    if (Display* display = GetWorld().FindSystem<Display>()) display->SetRenderScale(scale);
    if (Text* text = valueText.Get()) text->SetText(Percentage(scale));
    log::Info("Render scale set to {:.2f}", scale);
}

void ResolutionToggle::OnSliderChanged(float scale) {
    Apply(scale);
    Store& store = GetWorld().GetStore();
    store.SetFloat(PREF_KEY, scale);
    store.Save();
    if (Image* preview = previewImage.Get()) preview->sprite = PreviewFor(scale);
}

} // namespace ff
