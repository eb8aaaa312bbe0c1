#pragma once

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "game/enemies/Enemy.h"

namespace ff {

/// A patrolling fire lizard that lobs blobs of flame the way it faces while the dinosaur is within its
/// circle, one every `attackCooldown`, walking on as it throws. Its attack clip calls AttackEvent.
class Enemy_FireThrower : public Enemy {
public:
    static void Describe(Schema<Enemy_FireThrower>& schema) {
        schema.Base<Enemy>()
            .Field("attackCooldown", &Enemy_FireThrower::attackCooldown)
            .Required("bulletPrefab", &Enemy_FireThrower::bulletPrefab)
            .Required("bulletOrigin", &Enemy_FireThrower::bulletOrigin)
            .Required("playerCheck", &Enemy_FireThrower::playerCheck)
            .Field("checkRadius", &Enemy_FireThrower::checkRadius)
            .Operation("AttackEvent", &Enemy_FireThrower::AttackEvent);
    }

    void Start() override;
    void Update(float dt) override;
    void DrawOutlines(DebugDraw& draw) const override;

    bool PlayerDetected() const { return playerDetected; }

private:
    void AttackEvent();

    bool playerDetected = false;
    float attackCooldown = 0;        // seconds between two lobs
    float attackCoolDownCounter = 0; // seconds
    TemplateRef bulletPrefab;        // carries an ArcBullet
    Ref<Object> bulletOrigin;
    Ref<Object> playerCheck;
    float checkRadius = 0; // units
};

} // namespace ff
