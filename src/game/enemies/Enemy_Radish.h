#pragma once

#include "game/enemies/Enemy.h"

namespace ff {

/// A radish that hovers on its whirling leaves. The first blow only knocks it to the ground, where it
/// stomps about angrily for `aggroTime` seconds and can be hurt, one health a blow; then it whirls up again
/// (unless a ceiling keeps it down).
class Enemy_Radish : public Enemy {
public:
    static void Describe(Schema<Enemy_Radish>& schema) {
        schema.Base<Enemy>()
            .Field("ceillingDistance", &Enemy_Radish::ceillingDistance)
            .Field("groundDistance", &Enemy_Radish::groundDistance)
            .Field("aggroTime", &Enemy_Radish::aggroTime)
            .Field("flyForce", &Enemy_Radish::flyForce);
    }

    void Start() override;
    void Update(float dt) override;
    void Damage(int damageAmount, bool bypassInvincibility) override;
    void DrawOutlines(DebugDraw& draw) const override;

    // Read by tests and tools.
    bool Grounded() const { return aggresive; }

protected:
    void CollisionChecks() override;

private:
    void SetGravity(float scale);

    RayHit groundBelowDetected;
    bool groundAboveDetected = false;
    float ceillingDistance = 0; // units of the upward ray
    float groundDistance = 0;   // units of the downward ray: about the height it hovers at
    float aggroTime = 0;        // seconds it stays down after the first blow
    float aggroTimeCounter = 0;
    float flyForce = 0; // units a second upwards while it hovers
};

} // namespace ff
