#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// A burst that a clip releases by an event: a copy of `deathBitsFX` where the object is, played and
/// removed once its last particle has lived out.
class SpawnParticles : public Component {
public:
    static void Describe(Schema<SpawnParticles>& schema) {
        schema.Field("deathBitsFX", &SpawnParticles::deathBitsFX)
            .Operation("ParticleEffect", &SpawnParticles::ParticleEffect);
    }

    TemplateRef deathBitsFX; // optional

    void ParticleEffect();
};

} // namespace ff
