#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

class Slider;
class VirtualCamera;

/// The zoom slider of the settings panel: half the view's height in units, over a range that suits a phone
/// or a tablet. It shows its value on the menu's camera and stores it for the levels' camera zones.
class CameraSlider : public Component {
public:
    static constexpr float TabletDiagonal = 7; // inches; a screen this large or larger is a tablet

    static void Describe(Schema<CameraSlider>& schema) {
        schema.Field("cameraSlider", &CameraSlider::cameraSlider)
            .Field("menuCamera", &CameraSlider::menuCamera)
            .Field("phoneMinOrthoSize", &CameraSlider::phoneMinOrthoSize)
            .Field("phoneMaxOrthoSize", &CameraSlider::phoneMaxOrthoSize)
            .Field("phoneDefaultOrthoSize", &CameraSlider::phoneDefaultOrthoSize)
            .Field("tabletMinOrthoSize", &CameraSlider::tabletMinOrthoSize)
            .Field("tabletMaxOrthoSize", &CameraSlider::tabletMaxOrthoSize)
            .Field("tabletDefaultOrthoSize", &CameraSlider::tabletDefaultOrthoSize);
    }
    /// A screen of `width` x `height` pixels at `dpi` dots per inch; 0 dpi counts as a phone.
    static bool IsTablet(int width, int height, float dpi);

    void Start() override;

    Ref<Slider> cameraSlider;
    /// The camera the zoom shows on; without one, the camera the view follows.
    Ref<VirtualCamera> menuCamera;
    float phoneMinOrthoSize = 6.5f, phoneMaxOrthoSize = 10.5f, phoneDefaultOrthoSize = 8.5f;
    float tabletMinOrthoSize = 10, tabletMaxOrthoSize = 14, tabletDefaultOrthoSize = 12;

private:
    void ShowZoom(float halfHeight);
};

} // namespace ff
