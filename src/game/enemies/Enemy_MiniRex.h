#pragma once

#include "game/core/PlayerManager.h"
#include "game/enemies/Enemy.h"

namespace ff {

/// The small rex: it patrols until the dinosaur stands inside its watch box with nothing solid between
/// them. Then it turns armoured and watches, turning every few seconds, and dashes whenever the dinosaur
/// moves (or whenever a wall or a prop is at its back), smashing the props at its snout as it sets off.
/// Only a patrolling rex can be hurt.
class Enemy_MiniRex : public Enemy {
public:
    enum class EnemyState { Idle, Attacking };

    static void Describe(Schema<Enemy_MiniRex>& schema) {
        schema.Base<Enemy>()
            .Field("detectionSpeed", &Enemy_MiniRex::detectionSpeed)
            .Required("playerIdleDetection", &Enemy_MiniRex::playerIdleDetection)
            .Field("detectionWidth", &Enemy_MiniRex::detectionWidth)
            .Field("detectionHeight", &Enemy_MiniRex::detectionHeight)
            .Field("idleFlipTime", &Enemy_MiniRex::idleFlipTime)
            .Required("breableDestroyCheck", &Enemy_MiniRex::breableDestroyCheck)
            .Field("breableDestroyCheckRadius", &Enemy_MiniRex::breableDestroyCheckRadius)
            .Field("backWallCheckDistance", &Enemy_MiniRex::backWallCheckDistance)
            .Required("backWallCheck", &Enemy_MiniRex::backWallCheck)
            .Field("backBreakableDistance", &Enemy_MiniRex::backBreakableDistance)
            .Required("backBreakableCheck", &Enemy_MiniRex::backBreakableCheck)
            .Operation("EnemyHit", &Enemy_MiniRex::EnemyHit)
            .Operation("PlayScreenShake", &Enemy_MiniRex::PlayScreenShake)
            .Operation("PlayBigScreenShake", &Enemy_MiniRex::PlayBigScreenShake);
    }

    void Start() override;
    void Update(float dt) override;
    void DrawOutlines(DebugDraw& draw) const override;

    // Animation events.
    void EnemyHit();
    void PlayScreenShake();
    void PlayBigScreenShake();

    // Read by tests and tools.
    bool PlayerDetected() const { return playerDetected; }
    EnemyState CurrentState() const { return currentState; }

protected:
    void CollisionChecks() override;

private:
    bool IsPlayerWithinRange() const;
    void AttackPlayer();
    void Idle(float dt);
    Routine AttackDuration();
    void SmashBreakables();
    void ShakeIfInRange(PlayerManager::ShakeSize size);

    float detectionSpeed = 0; // units a second of the dash
    Ref<Object> playerIdleDetection;
    float detectionWidth = 2;  // units
    float detectionHeight = 1; // units
    Ref<Body> playerRb;
    bool playerDetected = false;
    float idleTimer = 0;
    float idleFlipTime = 3; // seconds watching one way
    Ref<Object> breableDestroyCheck;
    float breableDestroyCheckRadius = 0;
    float backWallCheckDistance = 0;
    Ref<Object> backWallCheck;
    bool backWallDetected = false;
    float backBreakableDistance = 0;
    Ref<Object> backBreakableCheck;
    bool backBreakableDetected = false;
    EnemyState currentState = EnemyState::Idle;
};

} // namespace ff
