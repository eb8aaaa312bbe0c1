#pragma once

#include "game/enemies/Lobber.h"

namespace ff {

/// A rooted plant that lobs seed pods the way it faces while the dinosaur is within its circle, one every
/// `attackCooldown`. It works from its start-up, before its activation.
class Enemy_PlantShooter : public Lobber {
public:
    static void Describe(Schema<Enemy_PlantShooter>& schema) {
        schema.Base<Lobber>().Field("facingRight", &Enemy_PlantShooter::facingRight);
    }

    void Start() override;
    void Update(float dt) override;

private:
    bool facingRight = false;
};

} // namespace ff
