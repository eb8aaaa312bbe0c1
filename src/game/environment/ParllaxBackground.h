#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

#include <vector>

namespace ff {

class CameraRig;

/// An endless background: each layer follows the camera by its own share of the camera's travel, and jumps
/// one picture width towards the camera whenever the camera has got a whole width away from it, so that a
/// row of repeated pictures never runs out.
class ParllaxBackground : public Component {
public:
    struct ParallaxLayer {
        static void Describe(RecordSchema<ParallaxLayer>& schema) {
            schema.Field("background", &ParallaxLayer::background)
                .Field("parallaxSpeed", &ParallaxLayer::parallaxSpeed);
        }
        Ref<Object> background;  // carries the layer's backdrop or sprite
        float parallaxSpeed = 0; // share of the camera's travel: 1 moves with the camera, 0 with the world
    };

    static void Describe(Schema<ParllaxBackground>& schema) {
        schema.Field("layers", &ParllaxBackground::layers);
    }

    void Start() override;
    void Update(float dt) override;

    /// Units of one picture of the layer: the repeat of its backdrop, or its sprite's width.
    static float LayerWidth(const Object& background);

    std::vector<ParallaxLayer> layers;

private:
    Vec2 previousCameraPosition{};
    CameraRig* mainCamera = nullptr; // the level camera, found at start-up
};

} // namespace ff
