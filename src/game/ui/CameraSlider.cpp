/*
 * Sets up a zoom slider for the kind of screen in use, restores the stored zoom and then passes
 * each change to a camera and to the store.
 */
#include "game/ui/CameraSlider.h"

#include "engine/base/store.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/display.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "game/camera/CameraManager.h"

#include <algorithm>
#include <cmath>

namespace ff {

bool CameraSlider::IsTablet(int width, int height, float dpi) {
    if (dpi <= 0) return false;
    // Pixels over dpi give inches: 2400 x 1080 at 400 dpi is 6 x 2.7, a diagonal of about 6.6, so
    // a phone.
    float w = width / dpi, h = height / dpi;
    return std::sqrt(w * w + h * h) >= TabletDiagonal;
}

void CameraSlider::Start() {
    Slider* bar = cameraSlider.Get();
    if (!bar) return;
    const Display* display = GetWorld().FindSystem<Display>();
    bool tablet = display && IsTablet(display->screenWidth, display->screenHeight, display->dpi);
    float low = tablet ? tabletMinOrthoSize : phoneMinOrthoSize;
    float high = tablet ? tabletMaxOrthoSize : phoneMaxOrthoSize;
    float fallback = tablet ? tabletDefaultOrthoSize : phoneDefaultOrthoSize;
    bar->min = low;
    bar->max = high;
    float stored = GetWorld().GetStore().GetFloat(CameraManager::ZoomKey, fallback);
    // A stored value outside the shared limits is replaced by the default; one inside them but
    // outside this device's range is clamped below.
    if (stored < CameraManager::MinStoredZoom || stored > CameraManager::MaxStoredZoom) stored = fallback;
    bar->SetValueQuietly(std::clamp(stored, low, high));
    // Shown by hand, as the handler that does this is added only afterwards.
    ShowZoom(bar->Value());
    // The handler holds a Ref, not `this`, because the slider may outlive this component.
    Ref<CameraSlider> self = this;
    bar->valueChanged.push_back([self](float value) {
        CameraSlider* slider = self.Get();
        if (!slider) return;
        slider->ShowZoom(value);
        slider->GetWorld().GetStore().SetFloat(CameraManager::ZoomKey, value);
    });
}

void CameraSlider::ShowZoom(float halfHeight) {
    VirtualCamera* camera = menuCamera.Get();
    if (!camera) {
        if (auto* rig = GetWorld().FindSystem<CameraRig>()) camera = rig->Active();
    }
    if (camera) camera->lensSize = halfHeight;
}

} // namespace ff
