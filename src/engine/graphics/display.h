#pragma once

#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace ff {

/// What the game knows of the device it draws on, and how finely it draws the world. The platform fills in
/// the device's facts when it opens its window; the world's picture is drawn at `RenderScale()` of the
/// screen's pixels and stretched to fill it, while the interface is always drawn at full size.
class Display : public WorldSystem {
public:
    static constexpr float MinRenderScale = 0.3f;
    static constexpr float MaxRenderScale = 1.0f;

    /// Screen size in pixels and density in dots per inch; 0 dpi when the device does not say.
    int screenWidth = 1920, screenHeight = 1080;
    float dpi = 0;
    int memoryMegabytes = 8192;

    float RenderScale() const { return renderScale; }
    /// Clamped into MinRenderScale..MaxRenderScale; a value that is not a number leaves it as it was.
    void SetRenderScale(float scale) {
        if (std::isfinite(scale)) renderScale = std::clamp(scale, MinRenderScale, MaxRenderScale);
    }

private:
    float renderScale = 1;
};

} // namespace ff
