#include "game/enemies/Enemy_BlueBird.h"

namespace ff {

void Enemy_BlueBird::Update(float /*dt*/) {
    if (isActive) FlightStep();
}

// Whatever struck it, and however hard, the hit counts as one and never passes invincibility.
void Enemy_BlueBird::Damage(int /*damageAmount*/, bool /*bypassInvincibility*/) {
    HangInTheAir();
    Enemy::Damage(1, false);
}

} // namespace ff
