/*
 * Spawns the burst with the object's position and rotation, starts each particle system in it and
 * schedules its removal by the longest-lived one.
 */
#include "game/spawners/SpawnParticles.h"

#include "engine/graphics/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <vector>

namespace ff {

void SpawnParticles::ParticleEffect() {
    if (deathBitsFX.Empty()) return;
    World& world = GetWorld();
    Object* burst = world.Instantiate(deathBitsFX.path, GetObject().Position(), GetObject().Rotation());
    if (!burst) return;
    std::vector<ParticleSystem*> systems;
    burst->GetAllInChildren(systems);
    float lifetime = 0; // seconds until the last particle emitted has faded
    for (ParticleSystem* system : systems) {
        system->Play();
        // Systems of 1 s with 0.5 s particles and 0.8 s with 1 s particles give 1.5 and 1.8, so
        // the burst stays 1.8 s.
        lifetime = std::max(lifetime, system->Duration() + system->LargestStartLifetime());
    }
    world.Remove(*burst, lifetime);
}

} // namespace ff
