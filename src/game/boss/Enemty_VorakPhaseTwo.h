#pragma once

#include "game/enemies/Enemy.h"

namespace ff {

/// Vorak on the wing. It flaps along between floor and ceiling (each flap an event of its clip), turns at
/// walls, hovers a moment and dives straight down on a dinosaur below it, and is stunned where it hits the
/// ground. Only while stunned can it be hurt, one health point a hit. Any hit, taken or refused, stops it
/// dead with its gravity off for good.
class Enemty_VorakPhaseTwo : public Enemy {
public:
    static void Describe(Schema<Enemty_VorakPhaseTwo>& schema) {
        schema.Base<Enemy>()
            .Field("playerCheck", &Enemty_VorakPhaseTwo::playerCheck)
            .Field("checkRadius", &Enemty_VorakPhaseTwo::checkRadius)
            .Field("ceillingDistance", &Enemty_VorakPhaseTwo::ceillingDistance)
            .Field("groundDistance", &Enemty_VorakPhaseTwo::groundDistance)
            .Field("flyGroundCheck", &Enemty_VorakPhaseTwo::flyGroundCheck)
            .Field("diveGroundCheck", &Enemty_VorakPhaseTwo::diveGroundCheck)
            .Field("groundCheckRadius", &Enemty_VorakPhaseTwo::groundCheckRadius)
            .Field("diveSpeed", &Enemty_VorakPhaseTwo::diveSpeed)
            .Field("diveWindUp", &Enemty_VorakPhaseTwo::diveWindUp)
            .Field("flyUpforce", &Enemty_VorakPhaseTwo::flyUpforce)
            .Field("flyDownforce", &Enemty_VorakPhaseTwo::flyDownforce)
            .Field("stunTime", &Enemty_VorakPhaseTwo::stunTime)
            .Field("explosionEffect", &Enemty_VorakPhaseTwo::explosionEffect)
            .Operation("FlyUpEvent", &Enemty_VorakPhaseTwo::FlyUpEvent)
            .Operation("StunFlyUpEvent", &Enemty_VorakPhaseTwo::StunFlyUpEvent);
    }

    void Start() override;
    void Update(float dt) override;
    void Damage(int damageAmount, bool bypassInvincibility) override;
    void DrawOutlines(DebugDraw& draw) const override;
    /// A flap: up, or down under a ceiling, and along the way it faces.
    void FlyUpEvent();
    /// The first flap out of a stun, four times as strong.
    void StunFlyUpEvent();

    bool IsDiving() const { return isDiving; }
    bool IsStunned() const { return isStunned; }

protected:
    void CollisionChecks() override;

private:
    void StunVorak();
    void UpdateStun(float dt);
    void UpdateFlipTimer(float dt);
    void UpdateDive(float dt);
    void Flap(float verticalSpeed);

    bool ceillingDetected = false;
    Ref<Object> playerCheck;
    bool playerDetected = false;
    float checkRadius = 0;
    float ceillingDistance = 0; // units
    float groundDistance = 0;   // units
    Ref<Object> flyGroundCheck;
    Ref<Object> diveGroundCheck;
    float groundCheckRadius = 0.2f;
    float diveSpeed = 10; // units a second
    float diveWindUp = 0; // seconds it hangs in the air before each dive
    float diveWindUpCounter = 0;
    bool flyGroundDetected = false;
    bool diveGroundDetected = false;
    float flyUpforce = 0;   // units a second
    float flyDownforce = 0; // units a second
    float flyForce = 0;
    bool canFly = true;
    bool isDiving = false;
    float stunTime = 0; // seconds
    float stunTimeCounter = 0;
    bool isStunned = false;
    TemplateRef explosionEffect;
};

} // namespace ff
