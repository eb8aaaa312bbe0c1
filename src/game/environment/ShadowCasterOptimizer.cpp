/*
 * Switches shadow casters on and off by their distance to the listed lights. Start fills the two
 * lists, which the Register methods can also extend, and Update runs a pass over them at
 * intervals. The lists hold references that may go empty when an object is removed, so they are
 * checked at each use.
 */
#include "game/environment/ShadowCasterOptimizer.h"

#include "engine/base/debug_draw.h"
#include "engine/base/log.h"
#include "engine/graphics/light_2d.h"
#include "engine/graphics/shadow_caster_2d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace ff {

namespace {
constexpr float MarkerRadius = 0.2f; // units, the outline mark at each caster
const Colour OnColour{0.2f, 0.9f, 0.3f, 1}, OffColour{0.95f, 0.2f, 0.2f, 1};

// Ignores null, which lets callers pass the result of a failed component lookup directly. The
// search is linear, so each addition costs more as the list grows.
template <typename T> void AddOnce(std::vector<Ref<T>>& list, T* item) {
    if (item && std::none_of(list.begin(), list.end(), [&](const Ref<T>& r) { return r.Get() == item; }))
        list.push_back(item);
}
/// A scene object by its path from the top, written with or without the leading '/'.
Object* FindObject(const World& world, const std::string& path) {
    // "/Level/Lamp" and "Level/Lamp" both look up "Level/Lamp".
    return world.FindByPath(path.starts_with('/') ? path.substr(1) : path);
}
} // namespace

void ShadowCasterOptimizer::RegisterCaster(ShadowCaster2D* caster) { AddOnce(allCasters, caster); }
void ShadowCasterOptimizer::RegisterLight(Light2D* light) { AddOnce(shadowLights, light); }

void ShadowCasterOptimizer::RegisterCaster(const std::string& objectPath) {
    if (Object* object = FindObject(GetWorld(), objectPath)) RegisterCaster(object->Get<ShadowCaster2D>());
}

void ShadowCasterOptimizer::RegisterLight(const std::string& objectPath) {
    if (Object* object = FindObject(GetWorld(), objectPath)) RegisterLight(object->Get<Light2D>());
}

void ShadowCasterOptimizer::Start() {
    if (autoDetectCasters) {
        for (ShadowCaster2D* caster : GetWorld().FindAllByType<ShadowCaster2D>()) RegisterCaster(caster);
        // Starts the whole list dark, including casters registered earlier by hand; those in range
        // come on at the first check, one interval later. Without auto-detection casters keep
        // their state until then.
        for (auto& caster : allCasters)
            if (caster) caster->SetEnabled(false);
    }
    if (autoDetectLights)
        for (Light2D* light : GetWorld().FindAllByType<Light2D>())
            if (light->shadowsEnabled && light->shadowIntensity > 0) RegisterLight(light);
    if (shadowLights.empty())
        log::Warning("[ShadowCasterOptimizer] No shadow-casting 2D lights found in scene.");
}

void ShadowCasterOptimizer::Update(float dt) {
    timer += dt;
    if (timer < checkInterval) return;
    // Drops the overshoot: with an interval of 0.25 and frames of 0.1, a check runs every 0.3
    // seconds.
    timer = 0;
    OptimizeCasters();
}

void ShadowCasterOptimizer::OptimizeCasters() {
    // With either list empty the casters stay as they are.
    if (allCasters.empty() || shadowLights.empty()) return;
    for (auto& ref : allCasters) {
        ShadowCaster2D* caster = ref.Get();
        if (!caster) continue; // removed since it was listed
        bool inRange = NearShadowLight(*caster);
        if (caster->Enabled() != inRange) caster->SetEnabled(inRange);
    }
}

bool ShadowCasterOptimizer::NearShadowLight(const ShadowCaster2D& caster) const {
    Vec2 at = caster.GetObject().Position();
    return std::any_of(shadowLights.begin(), shadowLights.end(), [&](const Ref<Light2D>& ref) {
        const Light2D* light = ref.Get();
        // Tested at each check, so a light whose shadows are turned off stops counting without
        // leaving the list. Distance runs between object positions: at an activeDistance of 8 and
        // an outer radius of 5, a caster is on up to 13 units away.
        return light && light->shadowsEnabled &&
               Distance(light->GetObject().Position(), at) <= activeDistance + light->outerRadius;
    });
}

// Marks the listed casters, green for on and red for off.
void ShadowCasterOptimizer::DrawOutlines(DebugDraw& draw) const {
    for (auto& ref : allCasters)
        if (const ShadowCaster2D* caster = ref.Get())
            draw.Circle(caster->GetObject().Position(), MarkerRadius,
                        caster->Enabled() ? OnColour : OffColour);
}

} // namespace ff
