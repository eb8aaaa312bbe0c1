#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

class Light2D;

/// Makes a flame's light waver: every frame it draws a new target strength and reach at random and moves a
/// little of the way there, so the light drifts unevenly about the middle of each range.
class FlickerControl : public Component {
public:
    static void Describe(Schema<FlickerControl>& schema) {
        schema.Field("flameLight", &FlickerControl::flameLight)
            .Field("minIntensity", &FlickerControl::minIntensity)
            .Field("maxIntensity", &FlickerControl::maxIntensity)
            .Field("minSize", &FlickerControl::minSize)
            .Field("maxSize", &FlickerControl::maxSize)
            .Field("flickerSpeed", &FlickerControl::flickerSpeed);
    }

    Ref<Light2D> flameLight; // its own object's light when not set
    float minIntensity = 0.8f;
    float maxIntensity = 1.2f;
    float minSize = 0.9f; // units of the light's outer radius
    float maxSize = 1.1f;
    float flickerSpeed = 0.1f; // share of the way to the target moved each second

    void Start() override;
    void Update(float dt) override;

private:
    float targetIntensity = 0;
    float targetSize = 0;
};

} // namespace ff
