#pragma once

#include "game/enemies/Enemy.h"

namespace ff {

/// Vorak's second form, a jumper. It waits on the ground facing the dinosaur, leaps toward it, slams down
/// from the top of the leap and sends a shockwave along the ground when it lands. A dinosaur that comes too
/// close is hopped on and thrown back. It can be hurt on the ground and in the slam, not while rising. It
/// never dies by itself: at no health its hurt areas go off and the boss controller ends it.
class Enemy_Vorak_JumpPhase : public Enemy {
public:
    enum class State { Idle, Jumping, Slamming };

    static void Describe(Schema<Enemy_Vorak_JumpPhase>& schema) {
        schema.Base<Enemy>()
            .Field("jumpForce", &Enemy_Vorak_JumpPhase::jumpForce)
            .Field("jumpForwardSpeed", &Enemy_Vorak_JumpPhase::jumpForwardSpeed)
            .Field("jumpOnPlayerForce", &Enemy_Vorak_JumpPhase::jumpOnPlayerForce)
            .Field("slamForce", &Enemy_Vorak_JumpPhase::slamForce)
            .Required("shockwavePrefab", &Enemy_Vorak_JumpPhase::shockwavePrefab)
            .Required("shockwaveSpawnPoint", &Enemy_Vorak_JumpPhase::shockwaveSpawnPoint)
            .Field("playerCheck", &Enemy_Vorak_JumpPhase::playerCheck)
            .Field("checkRadius", &Enemy_Vorak_JumpPhase::checkRadius)
            .Field("jumpHitCooldown", &Enemy_Vorak_JumpPhase::jumpHitCooldown);
    }

    float jumpForce = 15;         // units a second upward
    float jumpForwardSpeed = 5;   // units a second toward where it faces
    float jumpOnPlayerForce = 10; // units a second upward
    float slamForce = -30;        // units a second
    TemplateRef shockwavePrefab;
    Ref<Object> shockwaveSpawnPoint;

    void Start() override;
    void Update(float dt) override;
    void Damage(int damageAmount, bool bypassInvincibility) override;
    void DrawOutlines(DebugDraw& draw) const override;
    /// The opening leap when the controller puts this phase in the arena.
    void StartWithJump();

    State CurrentState() const { return currentState; }

private:
    void FacePlayer();
    void JumpOnPlayer();
    void Jump();
    void SlamDown();
    void ResetCycle();
    void UpdateIdle(float dt);
    void UpdateJumping();
    void UpdateSlamming();
    void Land();

    float stateTimer = 0; // seconds left in Idle
    bool hasJumped = false;
    bool hasSlammed = false;
    State currentState = State::Idle;
    Ref<Object> playerCheck;
    float checkRadius = 0;
    bool playerDetected = false;
    float jumpHitCooldown = 0.2f; // seconds
    float lastJumpHitTime = -10;  // game time, seconds
    bool lockDirectionDuringJump = false;
};

} // namespace ff
