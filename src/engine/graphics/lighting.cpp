#include "engine/graphics/lighting.h"

#include "engine/graphics/light_2d.h"
#include "engine/scene/object.h"

#include <array>
#include <optional>

namespace ff {

namespace {
constexpr int GlowSides = 32;  // sides of the polygon a round glow is drawn as
constexpr int GlowRings = 4;   // rings between the inner and outer radius that follow the fade's curve
constexpr float FarFactor = 2; // shadows reach this many outer radii past the farther end of their edge

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Rect BoundsOf(const std::vector<Vec2>& points) {
    Rect bounds{points.front(), points.front()};
    for (Vec2 p : points) bounds = {glm::min(bounds.min, p), glm::max(bounds.max, p)};
    return bounds;
}

Rect CircleBounds(Vec2 centre, float radius) { return {centre - Vec2(radius), centre + Vec2(radius)}; }

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float lengthSquared = Dot(ab, ab);
    float t = lengthSquared > 0 ? Clamp01(Dot(p - a, ab) / lengthSquared) : 0;
    return Distance(p, a + ab * t);
}

/// Light-map colour of a light at this share of its strength.
Colour Glow(const Light2D& light, float strength) {
    float k = light.intensity * strength;
    return {light.colour.r * k, light.colour.g * k, light.colour.b * k, 1};
}

void AddGlow(DrawBatch& batch, const Light2D& light, Vec2 centre) {
    std::array<float, GlowRings + 1> radii{};
    size_t count = 0;
    float inner = std::clamp(light.innerRadius, 0.0f, light.outerRadius);
    if (inner > 0) radii[count++] = inner;
    float span = light.outerRadius - inner;
    for (int ring = 1; ring <= GlowRings; ++ring)
        radii[count++] = light.outerRadius - span * (1 - ring / float(GlowRings));
    // A batch may hold several lights: this one's vertices follow those before it.
    int base = static_cast<int>(batch.vertices.size());
    batch.vertices.push_back({centre, {0, 0}, Glow(light, 1)});
    for (size_t r = 0; r < count; ++r) {
        float radius = radii[r];
        for (int side = 0; side < GlowSides; ++side) {
            float angle = 2 * Pi * static_cast<float>(side) / GlowSides;
            Vec2 at = centre + Vec2(std::cos(angle), std::sin(angle)) * radius;
            batch.vertices.push_back({at, {0, 0}, Glow(light, light.Strength(radius))});
        }
    }
    auto ringVertex = [base](int ring, int side) { return base + 1 + ring * GlowSides + side % GlowSides; };
    for (int side = 0; side < GlowSides; ++side)
        for (int i : {base, ringVertex(0, side), ringVertex(0, side + 1)}) batch.indices.push_back(i);
    for (int ring = 1; ring < static_cast<int>(count); ++ring)
        for (int side = 0; side < GlowSides; ++side) {
            int a = ringVertex(ring - 1, side), b = ringVertex(ring - 1, side + 1);
            int c = ringVertex(ring, side + 1), d = ringVertex(ring, side);
            for (int i : {a, d, c, a, c, b}) batch.indices.push_back(i);
        }
}

/// The shadow of the edge a-b: the region behind it as seen from the light, out past the light's reach.
/// It is cut along the ray that halves the edge's angle, so that both halves are convex and the far side
/// never dips back into the light's circle.
void AddShadowVolume(DrawBatch& batch, Vec2 light, Vec2 a, Vec2 b, float reach, float alpha) {
    Vec2 toA = a - light, toB = b - light;
    float lengthA = Length(toA), lengthB = Length(toB);
    Vec2 middle = Normalized(Normalized(toA) + Normalized(toB));
    if (lengthA < PointEpsilon || lengthB < PointEpsilon || middle == Vec2(0, 0)) return;
    float far = std::max(lengthA, lengthB) + FarFactor * reach;
    Vec2 split = a + (b - a) * (lengthA / (lengthA + lengthB)); // where the halving ray meets the edge
    Vec2 points[6] = {
        a, split, b, light + toA / lengthA * far, light + middle * far, light + toB / lengthB * far};
    int base = static_cast<int>(batch.vertices.size());
    for (Vec2 p : points) batch.vertices.push_back({p, {0, 0}, {0, 0, 0, alpha}});
    for (int i : {0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4}) batch.indices.push_back(base + i);
}

void AddShadows(DrawBatch& batch, const ShadowShape& shape, Vec2 light, float reach, float alpha) {
    const auto& p = shape.points;
    size_t edges = shape.closed ? p.size() : p.size() - 1;
    for (size_t i = 0; i < edges; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()];
        // Solid on the left, the outward side is on the right: an edge casts when it turns that side away.
        Vec2 outward{b.y - a.y, a.x - b.x};
        if (shape.sided && Dot(outward, a - light) <= 0) continue;
        if (DistanceToSegment(light, a, b) >= reach) continue;
        AddShadowVolume(batch, light, a, b, reach, alpha);
    }
}
} // namespace

void Lighting::FindBlockers() const {
    blockers.clear();
    for (const ShadowCaster2D* caster : casters)
        for (auto& shape : caster->PlacedShapes())
            if (shape.points.size() >= 2) blockers.push_back({&shape, BoundsOf(shape.points)});
}

void Lighting::AddShadowsOf(LightPass& pass, const Light2D& light) const {
    Vec2 centre = light.GetObject().Position();
    float alpha = Clamp01(light.shadowIntensity);
    for (auto& blocker : blockers)
        if (blocker.bounds.Overlaps(pass.reach))
            AddShadows(pass.shadows, *blocker.shape, centre, light.outerRadius, alpha);
}

void Lighting::Fill(DrawList& list, const Rect& view) const {
    if (lights.empty()) return;
    LightMap& map = list.StartLights();
    map.scale = mapScale;
    map.litBatches = list.world.size();
    inView.clear();
    for (const Light2D* light : lights) {
        if (light->kind == LightKind::Global) {
            Colour glow = Glow(*light, 1);
            map.ambient = {map.ambient.r + glow.r, map.ambient.g + glow.g, map.ambient.b + glow.b, 1};
        } else if (light->outerRadius > 0 && light->intensity > 0 &&
                   CircleBounds(light->GetObject().Position(), light->outerRadius).Overlaps(view)) {
            inView.push_back(light);
        }
    }
    bool anyShadows = std::any_of(inView.begin(), inView.end(), [](auto* l) { return l->CastsShadows(); });
    if (anyShadows) FindBlockers();
    // The lights that cast no shadows share one pass: each only adds its glow, and adding is done in any
    // order.
    std::optional<size_t> shared;
    for (const Light2D* light : inView) {
        Vec2 centre = light->GetObject().Position();
        Rect reach = CircleBounds(centre, light->outerRadius);
        if (!light->CastsShadows() && shared) {
            LightPass& pass = map.passes[*shared];
            AddGlow(pass.glow, *light, centre);
            pass.reach = {glm::min(pass.reach.min, reach.min), glm::max(pass.reach.max, reach.max)};
            continue;
        }
        LightPass& pass = list.AddLightPass();
        pass.reach = reach;
        AddGlow(pass.glow, *light, centre);
        if (light->CastsShadows())
            AddShadowsOf(pass, *light);
        else
            shared = map.passes.size() - 1;
    }
}

} // namespace ff
