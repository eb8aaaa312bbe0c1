/*
 * Keeps a body's settings and passes changes on to its Box2D body when there is one. Velocity,
 * gravity scale and type are stored here in either case, so they can be set before that body
 * exists. Enabling and disabling go through PhysicsWorld.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <box2d/box2d.h>

namespace ff {

namespace {
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
} // namespace

void Body::OnEnable() { GetWorld().FindSystem<PhysicsWorld>()->AddBody(*this); }
void Body::OnDisable() { GetWorld().FindSystem<PhysicsWorld>()->RemoveBody(*this); }

Vec2 Body::Velocity() const {
    if (!body) return initialVelocity;
    b2Vec2 v = body->GetLinearVelocity();
    return {v.x, v.y};
}

void Body::SetVelocity(Vec2 velocity) {
    if (!Finite(velocity)) return; // a non-finite number never reaches a body
    initialVelocity = velocity;
    if (body) body->SetLinearVelocity({velocity.x, velocity.y});
}

void Body::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) return;
    gravityScale = scale;
    if (body) body->SetGravityScale(scale);
}

void Body::SetType(BodyType kind) {
    bodyType = kind;
    // Indexed by BodyType, so the order must match the enum's.
    static constexpr b2BodyType types[] = {b2_staticBody, b2_kinematicBody, b2_dynamicBody};
    if (body) body->SetType(types[static_cast<int>(kind)]);
}

void Body::AddImpulse(Vec2 impulse) {
    // Without a Box2D body the impulse is lost, not stored. The `true` below wakes a sleeping
    // body.
    if (!body || !Finite(impulse)) return;
    body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

} // namespace ff
