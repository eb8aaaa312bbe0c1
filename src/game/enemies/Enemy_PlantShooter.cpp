#include "game/enemies/Enemy_PlantShooter.h"

namespace ff {

void Enemy_PlantShooter::Start() {
    Enemy::Start();
    if (facingRight) Flip();
}

// Active or not: it guards its circle from the start.
void Enemy_PlantShooter::Update(float dt) {
    CollisionChecks();
    LobOnSight(dt);
}

} // namespace ff
