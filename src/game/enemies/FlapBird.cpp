#include "game/enemies/FlapBird.h"

#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ff {

void FlapBird::Start() {
    Enemy::Start();
    flyForce = flyUpforce;
}

void FlapBird::CollisionChecks() {
    Enemy::CollisionChecks();
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    Vec2 at = GetObject().Position();
    ceillingDetected = static_cast<bool>(physics->Raycast(at, {0, 1}, ceillingDistance, whatIsGround));
    Object* trapFrom = trapCheck.Get();
    Vec2 forward{static_cast<float>(facingDirection), 0};
    trapDetected = static_cast<bool>(
        physics->Raycast(trapFrom ? trapFrom->Position() : at, forward, trapDistance, whatIsTrap));
}

void FlapBird::ChooseFlapStrength() {
    if (ceillingDetected)
        flyForce = flyDownforce;
    else if (groundDetected)
        flyForce = flyUpforce;
}

void FlapBird::TurnAtObstacles() {
    if (wallDetected || trapDetected || breakableDetected) Flip();
}

void FlapBird::FlightStep() {
    HoldStillOnceStruck();
    CollisionChecks();
    CheckPlayerInRanger();
    ChooseFlapStrength();
    TurnAtObstacles();
}

void FlapBird::FlyUpEvent() {
    if (MayFlap()) SetVelocity({speed * facingDirection, flyForce});
}

// The knockback of a hit pushes a struck bird a little way; once it is over the bird hangs where it came to,
// since nothing brings its gravity back.
void FlapBird::HoldStillOnceStruck() {
    if (!canFly && canMove) SetVelocity({0, 0});
}

void FlapBird::HangInTheAir() {
    canFly = false;
    SetVelocity({0, 0});
    if (rb) rb->SetGravityScale(0);
}

} // namespace ff
