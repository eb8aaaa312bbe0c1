#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

#include <string>

namespace ff {

class Image;
class Slider;
class Text;

/// The render-scale slider of the settings panel: how finely the world is drawn, with its percentage and a
/// picture of the quality it gives. Every change is applied, stored and saved.
class ResolutionToggle : public Component {
public:
    static constexpr const char* PREF_KEY = "RenderScale";

    static void Describe(Schema<ResolutionToggle>& schema) {
        schema.Field("resolutionSlider", &ResolutionToggle::resolutionSlider)
            .Field("valueText", &ResolutionToggle::valueText)
            .Field("minScale", &ResolutionToggle::minScale)
            .Field("maxScale", &ResolutionToggle::maxScale)
            .Field("previewImage", &ResolutionToggle::previewImage)
            .Field("extraLowResSprite", &ResolutionToggle::extraLowResSprite)
            .Field("lowResSprite", &ResolutionToggle::lowResSprite)
            .Field("midResSprite", &ResolutionToggle::midResSprite)
            .Field("highResSprite", &ResolutionToggle::highResSprite);
    }
    /// "62%" for 0.625: the percentage rounded to the nearest whole number, halves to the even one.
    static std::string Percentage(float scale);
    /// The preview picture for a scale.
    const std::string& PreviewFor(float scale) const;

    void Start() override;

    Ref<Slider> resolutionSlider;
    Ref<Text> valueText;
    float minScale = 0.3f, maxScale = 1;
    Ref<Image> previewImage;
    std::string extraLowResSprite, lowResSprite, midResSprite, highResSprite;

private:
    void Apply(float scale);
    void OnSliderChanged(float scale);
};

} // namespace ff
