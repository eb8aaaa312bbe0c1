#pragma once

#include "game/enemies/Enemy.h"

namespace ff {

/// A raptor that patrols until the dinosaur is close and in view, then charges. A ledge ends the charge with
/// a turn; a wall stuns it for a while, after which it turns away and patrols.
class Enemy_Raptor : public Enemy {
public:
    static void Describe(Schema<Enemy_Raptor>& schema) {
        schema.Base<Enemy>()
            .Field("chargeSpeed", &Enemy_Raptor::chargeSpeed)
            .Field("stunTime", &Enemy_Raptor::stunTime)
            .Field("playerCheck", &Enemy_Raptor::playerCheck)
            .Field("checkRadius", &Enemy_Raptor::checkRadius);
    }

    void Update(float dt) override;
    bool IsCharging() const { return aggresive; }
    bool IsStunned() const { return isStunned; }

private:
    void EndStun();
    void Charge();

    float chargeSpeed = 0; // units a second
    float stunTime = 0;    // seconds
    float stunTimeCounter = 0;
    bool isStunned = false;
    Ref<Object> playerCheck;
    float checkRadius = 0;
    bool playerDetected = false;
};

} // namespace ff
