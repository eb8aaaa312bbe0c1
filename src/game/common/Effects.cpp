/*
 * Builds a timed effect and returns a pointer that is good only until the scheduled removal, or
 * null when the path is empty or the template gives no object.
 */
#include "game/common/Effects.h"

#include "engine/graphics/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <vector>

namespace ff {

Object* SpawnEffect(World& world, const std::string& templatePath, Vec2 at, float degrees, float lifetime) {
    if (templatePath.empty()) return nullptr;
    Object* effect = world.Instantiate(templatePath, at, degrees);
    if (!effect) return nullptr;
    std::vector<ParticleSystem*> bursts;
    effect->GetAllInChildren(bursts);
    for (ParticleSystem* burst : bursts) burst->Play();
    world.Remove(*effect, lifetime);
    return effect;
}

} // namespace ff
