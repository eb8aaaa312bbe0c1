#pragma once

#include "game/enemies/Enemy.h"
#include "game/spawners/HazardSpawner.h"

namespace ff {

/// Vorak's first form, a charger. It patrols armoured; once the dinosaur is inside its detection circle it
/// lowers its head for a moment and charges along its line of sight. Running into a wall stuns it with a
/// heavy shake and starts the rock rain; only while stunned can it be hurt. When the stun wears off it turns
/// away from the wall, armoured again.
class Enemy_VorakPhaseOne : public Enemy {
public:
    static void Describe(Schema<Enemy_VorakPhaseOne>& schema) {
        schema.Base<Enemy>()
            .Field("hazardSpawner", &Enemy_VorakPhaseOne::hazardSpawner)
            .Field("chargeSpeed", &Enemy_VorakPhaseOne::chargeSpeed)
            .Field("chargeWindUp", &Enemy_VorakPhaseOne::chargeWindUp)
            .Field("stunTime", &Enemy_VorakPhaseOne::stunTime)
            .Field("playerCheck", &Enemy_VorakPhaseOne::playerCheck)
            .Field("checkRadius", &Enemy_VorakPhaseOne::checkRadius);
    }

    void Start() override;
    void Update(float dt) override;
    void PlayDeathFX() override;
    void DrawOutlines(DebugDraw& draw) const override;

    bool IsStunned() const { return isStunned; }
    bool IsCharging() const { return aggresive && windUpCounter <= 0; }
    bool IsWindingUp() const { return aggresive && windUpCounter > 0; }

private:
    void UpdateStun(float dt);
    void Charge(float dt);
    void StunAgainstWall();

    Ref<HazardSpawner> hazardSpawner;
    float chargeSpeed = 0;  // units a second
    float chargeWindUp = 0; // seconds it stands, head lowered, before each charge
    float stunTime = 0;     // seconds
    float stunTimeCounter = 0;
    float windUpCounter = 0;
    bool isStunned = false;
    Ref<Object> playerCheck;
    float checkRadius = 0;
    bool playerDetected = false;
};

} // namespace ff
