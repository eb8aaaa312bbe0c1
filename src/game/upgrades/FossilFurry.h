#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

class Animator;
class Body;
class Collider;

/// A fossil the dinosaur throws with its bite. It flies straight on, ignores the dinosaur, hurts enemies even
/// through their invincibility, smashes props and cancels enemy shots. It ignores everything for a moment
/// after it is thrown, and ends once: it stops, shatters and is gone a second later.
class FossilFurry : public Component {
public:
    static constexpr int EnemyDamage = 5;

    static void Describe(Schema<FossilFurry>& schema) {
        schema.Field("xSpeed", &FossilFurry::xSpeed)
            .Field("ySpeed", &FossilFurry::ySpeed)
            .Field("activationDelay", &FossilFurry::activationDelay)
            .Operation("ActivateProjectile", &FossilFurry::ActivateProjectile);
    }

    /// The flight velocity, world units a second.
    void SetupSpeed(float x, float y);
    bool IsActive() const { return isActive; }
    bool IsDestroyed() const { return isDestroyed; }

    void Start() override;
    void Update(float dt) override;
    void OnAreaEntered(Collider& other) override;

    float xSpeed = 0, ySpeed = 0;
    float activationDelay = 0.05f; // seconds before it reacts to anything

private:
    void ActivateProjectile() { isActive = true; }
    void DestroyProjectile();
    /// Whether `other` stops the fossil, doing to it what the fossil does on the way.
    bool HitStops(Collider& other);

    Ref<Body> rb;
    Ref<Animator> animator;
    bool isActive = false;
    bool isDestroyed = false;
};

} // namespace ff
