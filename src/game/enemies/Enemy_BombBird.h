#pragma once

#include "game/enemies/FlapBird.h"

namespace ff {

/// A bird that flies like the blue bird and, while the dinosaur is inside its bombing circle below it, keeps
/// asking for its attack clip, which drops an egg bomb straight down (AttackEvent).
class Enemy_BombBird : public FlapBird {
public:
    static void Describe(Schema<Enemy_BombBird>& schema) {
        schema.Base<FlapBird>()
            .Required("bulletPrefab", &Enemy_BombBird::bulletPrefab)
            .Required("bulletOrigin", &Enemy_BombBird::bulletOrigin)
            .Field("bulletSpeed", &Enemy_BombBird::bulletSpeed)
            .Field("playerCheck", &Enemy_BombBird::playerCheck)
            .Field("checkRadius", &Enemy_BombBird::checkRadius)
            .Operation("AttackEvent", &Enemy_BombBird::AttackEvent);
    }

    void Update(float dt) override;

    bool PlayerDetected() const { return playerDetected; }

private:
    /// Drops one bomb from `bulletOrigin`, falling at `bulletSpeed`.
    void AttackEvent();

    TemplateRef bulletPrefab;
    Ref<Object> bulletOrigin;
    float bulletSpeed = 0; // units a second
    Ref<Object> playerCheck;
    float checkRadius = 0; // units
    bool playerDetected = false;
};

} // namespace ff
