/*
 * Registers the hinge with PhysicsWorld while it is enabled and reports where its pivot is.
 */
#include "engine/physics/hinge.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <box2d/box2d.h>

namespace ff {

void Hinge::OnEnable() { GetWorld().FindSystem<PhysicsWorld>()->AddHinge(*this); }
void Hinge::OnDisable() { GetWorld().FindSystem<PhysicsWorld>()->RemoveHinge(*this); }

Vec2 Hinge::WorldAnchor() const {
    // Until there is a joint, the anchor is added without the object's rotation.
    if (!joint) return GetObject().Position() + anchor;
    b2Vec2 at = joint->GetAnchorB();
    return {at.x, at.y};
}

} // namespace ff
