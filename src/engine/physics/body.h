#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

class b2Body;

namespace ff {

class PhysicsWorld;

enum class BodyType { Static, Kinematic, Dynamic };
template <> struct EnumNames<BodyType> {
    static constexpr std::pair<const char*, BodyType> names[] = {
        {"static", BodyType::Static}, {"kinematic", BodyType::Kinematic}, {"dynamic", BodyType::Dynamic}};
};

/// A rigid body. Colliders on its object and on children without a body of their own belong to it.
class Body : public Component {
public:
    static void Describe(Schema<Body>& schema) {
        schema.Field("bodyType", &Body::bodyType)
            .Field("gravityScale", &Body::gravityScale)
            .Field("fixedRotation", &Body::fixedRotation)
            .Field("fast", &Body::fast)
            .Field("velocity", &Body::initialVelocity)
            .Field("linearDamping", &Body::linearDamping)
            .Field("angularDamping", &Body::angularDamping);
    }

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float scale);
    BodyType Type() const { return bodyType; }
    void SetType(BodyType kind);
    /// Changes the velocity at once by impulse / mass.
    void AddImpulse(Vec2 impulse);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;
    bool fixedRotation = true;
    bool fast = false; // continuous collision against other moving bodies
    Vec2 initialVelocity{0, 0};
    float linearDamping = 0;  // share of the speed lost each second, roughly: air drag
    float angularDamping = 0; // the same for turning

    b2Body* body = nullptr;
    uint64_t seenTransform = ~0ull;
};

} // namespace ff
