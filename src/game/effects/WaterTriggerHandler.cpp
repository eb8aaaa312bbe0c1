#include "game/effects/WaterTriggerHandler.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/effects/InteractableWater.h"

#include <algorithm>
#include <cmath>

namespace ff {

void WaterTriggerHandler::Awake() {
    _edgeColl = GetObject().Get<EdgeCollider>();
    _water = GetObject().Get<InteractableWater>();
}

void WaterTriggerHandler::OnAreaEntered(Collider& other) {
    if (!_waterMask.Has(other.GetObject().layer)) return;
    const Body* body = other.AttachedBody();
    if (!body) return;
    Vec2 at = other.GetObject().Position();
    float halfHeight = other.Bounds().Size().y / 2;
    // A body centred exactly on the surface counts as above it: the splash sits at its lower edge.
    Vec2 effectAt = at.y < SurfaceHeight() ? Vec2(at.x, at.y + halfHeight) : Vec2(at.x, at.y - halfHeight);
    if (!_splashParticles.Empty()) GetWorld().Instantiate(_splashParticles.path, effectAt);
    _water->Splash(other, ForceFor(body->Velocity().y));
}

float WaterTriggerHandler::ForceFor(float verticalSpeed) const {
    float force = std::min(std::abs(verticalSpeed * _water->ForceMultiplier), _water->MaxForce);
    return verticalSpeed < 0 ? -force : force;
}

// Taken through the water's transform, so that water placed under a moved parent still splashes on the
// right side of its surface.
float WaterTriggerHandler::SurfaceHeight() const {
    const EdgeCollider& edge = *_edgeColl;
    if (edge.points.size() < 2) return GetObject().Position().y;
    return GetObject().WorldMatrix().Apply(edge.points[1] + edge.offset).y;
}

} // namespace ff
