#pragma once

#include "game/enemies/FlapBird.h"

namespace ff {

/// A bird that flies like the blue bird until the dinosaur enters its dive circle. Then it turns on it and
/// dives: homing on the dinosaur for `diveTrackDuration`, then straight on, invincible all the way, until its
/// beak, its body, or its wall ray meets something, where it explodes and is gone (no fruit).
class Enemy_DiveBird : public FlapBird {
public:
    static void Describe(Schema<Enemy_DiveBird>& schema) {
        schema.Base<FlapBird>()
            .Field("playerCheck", &Enemy_DiveBird::playerCheck)
            .Field("checkRadius", &Enemy_DiveBird::checkRadius)
            .Field("groundDistance", &Enemy_DiveBird::groundDistance)
            .Required("flyGroundCheck", &Enemy_DiveBird::flyGroundCheck)
            .Required("diveGroundCheck", &Enemy_DiveBird::diveGroundCheck)
            .Required("diveTrapCheck", &Enemy_DiveBird::diveTrapCheck)
            .Required("diveBreakableCheck", &Enemy_DiveBird::diveBreakableCheck)
            .Field("groundCheckRadius", &Enemy_DiveBird::groundCheckRadius)
            .Field("diveSpeed", &Enemy_DiveBird::diveSpeed)
            .Field("diveTrackDuration", &Enemy_DiveBird::diveTrackDuration)
            .Field("explosionEffect", &Enemy_DiveBird::explosionEffect);
    }

    void Start() override;
    void Update(float dt) override;
    /// Every hit counts as one and never passes invincibility, so a diving bird shrugs off even the fossil.
    void Damage(int damageAmount, bool bypassInvincibility) override;
    void DrawOutlines(DebugDraw& draw) const override;

    // Read by tests and tools.
    bool IsDiving() const { return isDiving; }
    bool HasLockedDirection() const { return hasLockedDirection; }
    Vec2 LockedDirection() const { return lockedDirection; }

protected:
    void CollisionChecks() override;
    void ChooseFlapStrength() override;
    bool MayFlap() const override { return canFly && !isDiving; }

private:
    void TryToStartDive();
    void DiveStep(float dt);
    void SetDiveVelocity(Vec2 direction);
    void Explode();
    bool Touching(const Ref<Object>& at, LayerMask mask) const;
    bool IsOwn(const Collider& collider) const;

    Ref<Object> playerCheck;
    float checkRadius = 0;    // units
    float groundDistance = 0; // units of its own downward flight ray
    Ref<Object> flyGroundCheck;
    Ref<Object> diveGroundCheck, diveTrapCheck, diveBreakableCheck;
    float groundCheckRadius = 0.2f; // units, of the impact circles and the body circle
    float diveSpeed = 10;           // units a second
    float diveTrackDuration = 1;    // seconds the dive follows the dinosaur before it flies straight
    TemplateRef explosionEffect;

    bool playerDetected = false;
    bool flyGroundDetected = false;
    bool diveGroundDetected = false;
    bool diveTrapDetected = false;
    bool diveBreakableDetected = false;
    bool divePlayerDetected = false;
    Vec2 diveDirection{0, 0};
    float diveTimer = 0;
    bool hasLockedDirection = false;
    Vec2 lockedDirection{0, 0};
    Vec2 lastDirection{0, 0}; // of the last dive velocity set, kept when the dinosaur is lost
    bool isDiving = false;
};

} // namespace ff
