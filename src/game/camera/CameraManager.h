#pragma once

#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// A camera zone: while the player is inside, its own virtual camera follows the player at the stored zoom.
class CameraManager : public Component {
public:
    /// The saved zoom, half the view's height in units; one outside MinStoredZoom..MaxStoredZoom reads as
    /// the default.
    static constexpr const char* ZoomKey = "CameraSlider";
    static constexpr float MinStoredZoom = 1;
    static constexpr float MaxStoredZoom = 30;

    static void Describe(Schema<CameraManager>& schema) {
        schema.Required("myCamera", &CameraManager::myCamera)
            .Field("defaultOrthoSize", &CameraManager::defaultOrthoSize);
    }
    void Start() override;
    void OnAreaEntered(Collider& other) override;
    void OnAreaExited(Collider& other) override;

private:
    float StoredZoom() const;

    Ref<Object> myCamera;
    Ref<VirtualCamera> CM;
    float defaultOrthoSize = 10; // half the view's height while no zoom is stored
};

} // namespace ff
