#include "game/enemies/Enemy_Jumper.h"

#include "engine/animation/animator.h"

namespace ff {

// It has no pause after a turn: the patrol's idle time never applies to it.
void Enemy_Jumper::Update(float /*dt*/) {
    if (!isActive) return;
    CollisionChecks();
    CheckPlayerInRanger();
    Vec2 velocity = canMove ? Vec2{speed * facingDirection, Velocity().y} : Vec2{0, 0};
    if (groundDetected) velocity.y = jumpforce; // every landing is the next take-off
    SetVelocity(velocity);
    if (wallDetected) Flip();
    if (anim) anim->SetFloat("yVelocity", Velocity().y);
}

} // namespace ff
