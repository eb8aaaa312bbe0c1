#pragma once

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "game/enemies/Enemy.h"

namespace ff {

/// A walking tree stump. Seeing no dinosaur it walks for `moveDuration` and stands for `idleDuration` in
/// turn; seeing one ahead it stands and spits acorns at it, one every `attackCooldown`. Its attack clip
/// calls StopMovement, AttackEvent and ReturnMovement.
class Enemy_Trunk : public Enemy {
public:
    static void Describe(Schema<Enemy_Trunk>& schema) {
        schema.Base<Enemy>()
            .Required("groundBehindCheck", &Enemy_Trunk::groundBehindCheck)
            .Field("attackCooldown", &Enemy_Trunk::attackCooldown)
            .Field("bulletSpeed", &Enemy_Trunk::bulletSpeed)
            .Required("bulletPrefab", &Enemy_Trunk::bulletPrefab)
            .Required("bulletOrigin", &Enemy_Trunk::bulletOrigin)
            .Field("moveDuration", &Enemy_Trunk::moveDuration)
            .Field("idleDuration", &Enemy_Trunk::idleDuration)
            .Field("retreatTime", &Enemy_Trunk::retreatTime)
            .Field("checkRadius", &Enemy_Trunk::checkRadius)
            .Operation("AttackEvent", &Enemy_Trunk::AttackEvent)
            .Operation("ReturnMovement", &Enemy_Trunk::ReturnMovement)
            .Operation("StopMovement", &Enemy_Trunk::StopMovement);
    }

    void Start() override;
    void Update(float dt) override;
    void DrawOutlines(DebugDraw& draw) const override;

    bool IsIdle() const { return isIdle; }
    bool WallBehind() const { return wallBehind; }

protected:
    void CollisionChecks() override;

private:
    void AttackEvent();
    void ReturnMovement() { canMove = true; }
    void StopMovement() { canMove = false; }
    void ManageMovementCycle(float dt);
    void MoveBackwards(float multiplier);
    void Retreat(float dt);

    Ref<Object> groundBehindCheck;
    bool wallBehind = false;
    bool groundBehind = false;
    float attackCooldown = 0;        // seconds between two shots
    float attackCoolDownCounter = 0; // seconds
    float bulletSpeed = 0;           // units a second
    TemplateRef bulletPrefab;        // carries a Bullet
    Ref<Object> bulletOrigin;
    float moveDuration = 0; // seconds of each walk
    float idleDuration = 0; // seconds of each stand
    float actionTimer = 0;  // seconds left of the current walk or stand
    bool isIdle = false;
    // A backing-off step that nothing arms yet: `playerDetected` is never set, so it never runs.
    float retreatTime = 0;        // seconds
    float retreatTimeCounter = 0; // seconds
    float checkRadius = 0;        // units
    bool playerDetected = false;
};

} // namespace ff
