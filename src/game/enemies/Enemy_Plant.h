#pragma once

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "game/enemies/Enemy.h"

namespace ff {

/// A rooted plant that spits seeds straight ahead at a dinosaur in plain sight, one shot every `idleTime`.
/// Its attack clip calls AttackEvent at the moment of the spit.
class Enemy_Plant : public Enemy {
public:
    static void Describe(Schema<Enemy_Plant>& schema) {
        schema.Base<Enemy>()
            .Required("bulletPrefab", &Enemy_Plant::bulletPrefab)
            .Required("bulletOrigin", &Enemy_Plant::bulletOrigin)
            .Field("bulletSpeed", &Enemy_Plant::bulletSpeed)
            .Field("facingRight", &Enemy_Plant::facingRight)
            .Operation("AttackEvent", &Enemy_Plant::AttackEvent);
    }

    void Start() override;
    void Update(float dt) override;

private:
    void AttackEvent();

    TemplateRef bulletPrefab; // carries a Bullet
    Ref<Object> bulletOrigin;
    float bulletSpeed = 0; // units a second
    bool facingRight = false;
};

} // namespace ff
