#pragma once

#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

class VirtualCamera;

/// A camera zone: while the player is inside, its virtual camera frames the player at the chosen zoom.
class CameraManager : public Component {
public:
    static void Describe(Schema<CameraManager>& schema) {
        schema.Required("virtualCamera", &CameraManager::virtualCamera);
    }
    void Start() override;
    void Update(float dt) override;
    void OnAreaEntered(Collider& other) override;
    void OnAreaExited(Collider& other) override;

private:
    Ref<VirtualCamera> virtualCamera;
};

} // namespace ff
