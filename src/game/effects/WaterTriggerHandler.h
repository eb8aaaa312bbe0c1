#pragma once

#include "engine/base/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

class InteractableWater;

/// Watches the water's trigger line: a body of the splashing layers that crosses it gets a splash effect at
/// its edge nearest the surface and sets the surface moving under it, in proportion to its vertical speed.
class WaterTriggerHandler : public Component {
public:
    static void Describe(Schema<WaterTriggerHandler>& schema) {
        schema.Field("_waterMask", &WaterTriggerHandler::_waterMask)
            .Field("_splashParticles", &WaterTriggerHandler::_splashParticles);
    }

    void Awake() override;
    void OnAreaEntered(Collider& other) override;

    /// The splash force for a body moving at `verticalSpeed` units a second: its size times the water's
    /// ForceMultiplier, at most MaxForce, with the speed's sign.
    float ForceFor(float verticalSpeed) const;
    /// World height of the resting surface: the trigger line's second point.
    float SurfaceHeight() const;

private:
    LayerMask _waterMask;         // the layers that splash
    TemplateRef _splashParticles; // removes itself
    Ref<EdgeCollider> _edgeColl;
    Ref<InteractableWater> _water;
};

} // namespace ff
