#include "game/enemies/Enemy_Mushroom.h"

#include "engine/animation/animator.h"

namespace ff {

void Enemy_Mushroom::Update(float dt) {
    if (!isActive) return;
    if (anim) anim->SetFloat("xVelocity", Velocity().x);
    CollisionChecks();
    CheckPlayerInRanger();
    // Facing open space it sees nothing at all and keeps going as it was.
    if (!playerDetection) return;
    if (PlayerInSight()) aggresive = true;
    if (anim) anim->SetBool("aggresive", aggresive);
    if (!aggresive) {
        WalkAround(dt);
        if (anim) anim->SetFloat("xVelocity", Velocity().x);
        return;
    }
    if (!groundDetected) {
        Flip();
        aggresive = false;
    }
    SetVelocity({agroSpeed * facingDirection, Velocity().y});
    if (wallDetected || breakableDetected) {
        Flip();
        aggresive = false;
    }
}

} // namespace ff
