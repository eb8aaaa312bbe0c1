#pragma once

#include "engine/base/math.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/shadow_caster_2d.h"
#include "engine/scene/world.h"

#include <vector>

namespace ff {

class Light2D;

/// Keeps the scene's lights and shadow casters and describes the light map of a frame: one pass for each
/// point light in view, its glow and the shadow volumes of the casters it reaches.
class Lighting : public WorldSystem {
public:
    void Register(Light2D& light) { lights.push_back(&light); }
    void Unregister(Light2D& light) { std::erase(lights, &light); }
    void Register(ShadowCaster2D& caster) { casters.push_back(&caster); }
    void Unregister(ShadowCaster2D& caster) { std::erase(casters, &caster); }

    /// Adds the light map of what lies in `view` to the list; a scene without lights adds nothing.
    void Fill(DrawList& list, const Rect& view) const;

    float mapScale = 0.25f; // the light map's size as a share of the world's picture, each way

private:
    struct Blocker {
        const ShadowShape* shape; // held by its caster
        Rect bounds;
    };
    /// The shapes of the casters, into `blockers`.
    void FindBlockers() const;
    void AddShadowsOf(LightPass& pass, const Light2D& light) const;

    std::vector<Light2D*> lights;
    std::vector<ShadowCaster2D*> casters;
    // Kept from frame to frame for their storage.
    mutable std::vector<const Light2D*> inView;
    mutable std::vector<Blocker> blockers;
};

} // namespace ff
