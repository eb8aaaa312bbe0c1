#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

class Animator;
class Body;
class ParticleSystem;

/// Ground that starts sinking at `fallSpeed` the moment the player lands on it and never stops, shaking the
/// screen lightly for its first `shakeDuration` seconds. The player rides it (see Player and
/// FallingGroundTopCollider). Nothing brings it back.
class FallingGround : public Component {
public:
    static void Describe(Schema<FallingGround>& schema) {
        schema.Field("fallSpeed", &FallingGround::fallSpeed)
            .Field("groundFallFX", &FallingGround::groundFallFX)
            .Field("facingDirection", &FallingGround::facingDirection)
            .Field("shakeDuration", &FallingGround::shakeDuration)
            .Field("shakeInterval", &FallingGround::shakeInterval);
    }

    void Awake() override;
    void FixedUpdate(float dt) override;
    void OnAreaEntered(Collider& other) override;

    /// A light screen shake every `shakeInterval` seconds until `duration` seconds have been counted.
    Routine ShakeForSeconds(float duration);

    float fallSpeed = 5; // units per second
    Ref<ParticleSystem> groundFallFX;
    int facingDirection = 1;
    float shakeDuration = 3;    // seconds
    float shakeInterval = 0.1f; // seconds
    bool IsFalling() const { return isFalling; }

private:
    Ref<Body> rb;
    Ref<Animator> anim;
    bool isFalling = false;
};

} // namespace ff
