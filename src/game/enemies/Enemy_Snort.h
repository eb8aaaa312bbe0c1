#pragma once

#include "game/enemies/Enemy.h"

namespace ff {

/// A plodding walker that only patrols. A hit does not push it: it stands still, dazed, for a moment.
class Enemy_Snort : public Enemy {
public:
    static void Describe(Schema<Enemy_Snort>& schema) {
        schema.Base<Enemy>().Field("movementStunDuration", &Enemy_Snort::movementStunDuration);
    }

    void Damage(int damageAmount, bool bypassInvincibility) override;

    void Start() override;
    void Update(float dt) override;

private:
    Routine ReenableMovement(float delay);

    float movementStunDuration = 1; // seconds a hit holds it still
    uint32_t stunRoutine = 0;
    bool sensed = false; // the rays were cast at least once
};

} // namespace ff
