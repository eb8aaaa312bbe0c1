#pragma once

#include "game/enemies/Enemy.h"

namespace ff {

/// A toadstool that patrols until it sees the dinosaur ahead, then rushes on until a ledge, a wall or a prop
/// turns it, whether it still sees the dinosaur or not.
class Enemy_Mushroom : public Enemy {
public:
    static void Describe(Schema<Enemy_Mushroom>& schema) {
        schema.Base<Enemy>().Field("agroSpeed", &Enemy_Mushroom::agroSpeed);
    }

    void Update(float dt) override;
    bool IsRushing() const { return aggresive; }

private:
    float agroSpeed = 0; // units a second while rushing
};

} // namespace ff
