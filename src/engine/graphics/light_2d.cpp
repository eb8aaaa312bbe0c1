/*
 * Turns a distance into a light's share of strength, and keeps the light entered in the world's
 * Lighting system while it is enabled.
 */
#include "engine/graphics/light_2d.h"

#include "engine/base/debug_draw.h"
#include "engine/graphics/lighting.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ff {

float Light2D::Strength(float distance) const {
    if (distance <= innerRadius) return 1;
    if (distance >= outerRadius) return 0;
    // Reached only when outerRadius exceeds innerRadius, so the span is positive: radii 1 and 5 at
    // distance 3 give t = 0.5, and falloff 2 then gives 0.25.
    float t = (distance - innerRadius) / (outerRadius - innerRadius);
    return std::pow(1 - t, std::max(falloff, 0.0f));
}

void Light2D::OnEnable() {
    if (auto* lighting = GetWorld().FindSystem<Lighting>()) lighting->Register(*this);
}

void Light2D::OnDisable() {
    if (auto* lighting = GetWorld().FindSystem<Lighting>()) lighting->Unregister(*this);
}

void Light2D::DrawOutlines(DebugDraw& draw) const {
    if (kind != LightKind::Point) return;
    Colour outline{colour.r, colour.g, colour.b, 0.8f};
    draw.Circle(GetObject().Position(), outerRadius, outline);
    if (innerRadius > 0) draw.Circle(GetObject().Position(), innerRadius, outline);
}

} // namespace ff
