#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

#include <string>
#include <vector>

namespace ff {

class Light2D;
class ShadowCaster2D;

/// Saves drawing work: keeps the scene's shadow casters switched off except near a light that casts
/// shadows, checking every `checkInterval` seconds.
class ShadowCasterOptimizer : public Component {
public:
    static void Describe(Schema<ShadowCasterOptimizer>& schema) {
        schema.Field("activeDistance", &ShadowCasterOptimizer::activeDistance)
            .Field("checkInterval", &ShadowCasterOptimizer::checkInterval)
            .Field("autoDetectCasters", &ShadowCasterOptimizer::autoDetectCasters)
            .Field("autoDetectLights", &ShadowCasterOptimizer::autoDetectLights)
            .Operation("RegisterCaster", static_cast<void (ShadowCasterOptimizer::*)(const std::string&)>(
                                             &ShadowCasterOptimizer::RegisterCaster))
            .Operation("RegisterLight", static_cast<void (ShadowCasterOptimizer::*)(const std::string&)>(
                                            &ShadowCasterOptimizer::RegisterLight));
    }

    float activeDistance = 8;    // units past a shadow light's outer radius within which casters stay on
    float checkInterval = 0.25f; // seconds between checks
    bool autoDetectCasters = true;
    bool autoDetectLights = true; // every light of the scene that casts shadows

    /// Adds a caster or light to those it watches, unless it is missing or already there.
    void RegisterCaster(ShadowCaster2D* caster);
    void RegisterLight(Light2D* light);
    /// The same for data, by the path of the object that carries it.
    void RegisterCaster(const std::string& objectPath);
    void RegisterLight(const std::string& objectPath);

    void Start() override;
    void Update(float dt) override;
    void DrawOutlines(DebugDraw& draw) const override;

private:
    void OptimizeCasters();
    bool NearShadowLight(const ShadowCaster2D& caster) const;

    std::vector<Ref<ShadowCaster2D>> allCasters;
    std::vector<Ref<Light2D>> shadowLights;
    float timer = 0;
};

} // namespace ff
