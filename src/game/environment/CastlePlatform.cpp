/*
 * Adds a clip event to the crumbling base: optional particles, then a shake whose direction is
 * `facingDirection` negated.
 */
#include "game/environment/CastlePlatform.h"

#include "engine/graphics/particle_system.h"
#include "game/core/PlayerManager.h"

namespace ff {

void CastlePlatform::Explode() {
    if (ParticleSystem* particles = triggerParticles.Get()) particles->Play();
    PlayerManager::instance()->ScreenShake(-facingDirection, PlayerManager::ShakeSize::Small);
}

} // namespace ff
