#pragma once

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "game/enemies/Enemy.h"

namespace ff {

/// A rooted plant that lobs seed pods the way it faces while the dinosaur is within its circle, one every
/// `attackCooldown`. It works from its start-up, before its activation. Its attack clip calls AttackEvent.
class Enemy_PlantShooter : public Enemy {
public:
    static void Describe(Schema<Enemy_PlantShooter>& schema) {
        schema.Base<Enemy>()
            .Field("attackCooldown", &Enemy_PlantShooter::attackCooldown)
            .Required("bulletPrefab", &Enemy_PlantShooter::bulletPrefab)
            .Required("bulletOrigin", &Enemy_PlantShooter::bulletOrigin)
            .Required("playerCheck", &Enemy_PlantShooter::playerCheck)
            .Field("checkRadius", &Enemy_PlantShooter::checkRadius)
            .Field("facingRight", &Enemy_PlantShooter::facingRight)
            .Operation("AttackEvent", &Enemy_PlantShooter::AttackEvent);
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
    bool facingRight = false;
};

} // namespace ff
