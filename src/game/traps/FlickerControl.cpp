/*
 * Eases a light's strength and reach toward targets redrawn each frame.
 */
#include "game/traps/FlickerControl.h"

#include "engine/graphics/light_2d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ff {

void FlickerControl::Start() {
    if (!flameLight) flameLight = GetObject().Get<Light2D>();
}

void FlickerControl::Update(float dt) {
    Random& random = GetWorld().GetRandom();
    targetIntensity = random.Range(minIntensity, maxIntensity);
    targetSize = random.Range(minSize, maxSize);
    // At speed 0.1 a frame of 0.02 seconds closes 0.002 of the gap; the clamp keeps a long frame
    // from overshooting the target.
    float t = Clamp01(flickerSpeed * dt);
    Light2D& light = *flameLight;
    light.intensity += (targetIntensity - light.intensity) * t;
    light.outerRadius += (targetSize - light.outerRadius) * t;
}

} // namespace ff
