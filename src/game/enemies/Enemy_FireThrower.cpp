#include "game/enemies/Enemy_FireThrower.h"

#include "engine/animation/animator.h"

namespace ff {

// Its walk reads the rays of the frame before, so it looks once before its first step: with no rays yet it
// would take the ground under it for a ledge and turn about for nothing.
void Enemy_FireThrower::Start() {
    Enemy::Start();
    CollisionChecks();
}

void Enemy_FireThrower::Update(float dt) {
    if (!isActive) return;
    if (anim) anim->SetFloat("xVelocity", Velocity().x);
    WalkAround(dt);
    CollisionChecks();
    LobOnSight(dt);
}

} // namespace ff
