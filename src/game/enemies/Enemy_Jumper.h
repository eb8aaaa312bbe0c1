#pragma once

#include "game/enemies/Enemy.h"

namespace ff {

/// A frog that never stops hopping: it springs up again the moment it lands, carries on over ledges and turns
/// only at walls.
class Enemy_Jumper : public Enemy {
public:
    static void Describe(Schema<Enemy_Jumper>& schema) {
        schema.Base<Enemy>().Field("jumpforce", &Enemy_Jumper::jumpforce);
    }

    float jumpforce = 0; // upward speed of each hop, units a second

    void Update(float dt) override;
};

} // namespace ff
