/*
 * Fills the base's landing hook, which runs once per crumble.
 */
#include "game/environment/FallingPlatform.h"

#include "engine/graphics/particle_system.h"

namespace ff {

void FallingPlatform::OnLanding() {
    if (ParticleSystem* particles = triggerParticles.Get()) particles->Play();
}

} // namespace ff
