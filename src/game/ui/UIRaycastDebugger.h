#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

class PointerRouter;
class UiSystem;

/// A developer aid: logs which interface elements lie under each new first touch, front to back, to find
/// what swallows a press.
class UIRaycastDebugger : public Component {
public:
    static void Describe(Schema<UIRaycastDebugger>&) {}
    void Start() override;
    void Update(float dt) override;

private:
    void RaycastUI(Vec2 screenPosition) const;

    UiSystem* raycaster = nullptr;
    PointerRouter* eventSystem = nullptr;
};

} // namespace ff
