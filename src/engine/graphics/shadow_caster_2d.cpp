/*
 * Works out the world outlines that an object casts shadows with, either from its own points or,
 * when it has none, from its colliders. WorldShapes computes them afresh, while PlacedShapes keeps
 * the last result for as long as it can be reused. The caster is registered with Lighting between
 * OnEnable and OnDisable.
 */
#include "engine/graphics/shadow_caster_2d.h"

#include "engine/base/debug_draw.h"
#include "engine/graphics/lighting.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ff {

namespace {
constexpr int CircleSides = 12; // a round collider casts as this many-sided polygon
const Colour OutlineColour{0.55f, 0.4f, 0.95f, 1};

// The shoelace sum: positive for points running counterclockwise. The square (0,0), (1,0), (1,1),
// (0,1) gives 1, the same points backwards give -1.
float SignedArea(const std::vector<Vec2>& points) {
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        Vec2 a = points[i], b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

/// Object units to world units; a closed outline turned clockwise by a mirror is turned back.
ShadowShape Placed(const Affine& matrix, const std::vector<Vec2>& local, Vec2 offset, bool closed,
                   bool sided) {
    ShadowShape shape{{}, closed, sided};
    shape.points.reserve(local.size());
    // The offset is added before the matrix, so it turns and scales with the object.
    for (Vec2 p : local) shape.points.push_back(matrix.Apply(p + offset));
    // Tested on the placed points, which catches an outline given clockwise as well as a mirrored
    // one. Open lines keep their order.
    if (closed && SignedArea(shape.points) < 0) std::reverse(shape.points.begin(), shape.points.end());
    return shape;
}
} // namespace

std::vector<ShadowShape> ShadowCaster2D::WorldShapes() const {
    std::vector<ShadowShape> shapes;
    const Affine& matrix = GetObject().WorldMatrix();
    // The caster's own points win over any collider. Fewer than three cannot enclose an area, so
    // they stay an open line even when closed is set.
    if (!points.empty())
        shapes.push_back(Placed(matrix, points, {0, 0}, closed && points.size() >= 3, true));
    else
        AddColliderShapes(shapes);
    return shapes;
}

// The reference points at the stored list, whose contents a later call may replace.
const std::vector<ShadowShape>& ShadowCaster2D::PlacedShapes() const {
    const Affine& matrix = GetObject().WorldMatrix();
    // Compares exactly, without tolerance, so the slightest movement has the shapes placed again.
    auto same = [](const Affine& a, const Affine& b) {
        return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.offset == b.offset;
    };
    // A shape taken from colliders follows their sizes and switches as well: it is worked out every time.
    if (points.empty() || !placedBy || !same(*placedBy, matrix) || placedFrom != points) {
        placed = WorldShapes();
        placedBy = matrix;
        placedFrom = points;
    }
    return placed;
}

void ShadowCaster2D::AddColliderShapes(std::vector<ShadowShape>& out) const {
    const Affine& matrix = GetObject().WorldMatrix();
    for (auto& component : GetObject().Components()) {
        auto* collider = dynamic_cast<const Collider*>(component.get());
        // Triggers and switched-off colliders cast nothing.
        if (!collider || collider->isTrigger || !collider->Enabled()) continue;
        if (auto* box = dynamic_cast<const BoxCollider*>(collider)) {
            // A size of 2 by 1 puts the corners at 1 and 0.5 either side of the offset, listed
            // counterclockwise from the lower left.
            Vec2 h = box->size * 0.5f;
            out.push_back(Placed(matrix, {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, box->offset,
                                 true, true));
        } else if (auto* circle = dynamic_cast<const CircleCollider*>(collider)) {
            std::vector<Vec2> ring;
            for (int i = 0; i < CircleSides; ++i) {
                // Twelve sides make steps of 30 degrees, starting at (radius, 0). The corners lie
                // on the circle, so the flat sides run slightly inside it.
                float angle = 2 * Pi * static_cast<float>(i) / CircleSides;
                ring.push_back(Vec2(std::cos(angle), std::sin(angle)) * circle->radius);
            }
            out.push_back(Placed(matrix, ring, circle->offset, true, true));
        } else if (auto* polygon = dynamic_cast<const PolygonCollider*>(collider)) {
            out.push_back(Placed(matrix, polygon->points, polygon->offset, true, true));
        } else if (auto* edge = dynamic_cast<const EdgeCollider*>(collider)) {
            // An edge collider is a line rather than an area: it is passed on open and not sided.
            out.push_back(Placed(matrix, edge->points, edge->offset, false, false));
        } else if (auto* outline = dynamic_cast<const OutlineCollider*>(collider)) {
            // Each loop becomes a shape of its own, with its winding settled separately.
            for (auto& loop : outline->loops)
                out.push_back(Placed(matrix, loop, outline->offset, true, true));
        }
    }
}

void ShadowCaster2D::OnEnable() {
    if (auto* lighting = GetWorld().FindSystem<Lighting>()) lighting->Register(*this);
}

void ShadowCaster2D::OnDisable() {
    if (auto* lighting = GetWorld().FindSystem<Lighting>()) lighting->Unregister(*this);
}

void ShadowCaster2D::DrawOutlines(DebugDraw& draw) const {
    // Uses WorldShapes, so drawing the outlines leaves the stored shapes untouched.
    for (auto& shape : WorldShapes()) {
        // A closed shape of n points has n edges, an open one n - 1. For an open shape without
        // points the subtraction wraps round to a huge number, and the size check in the loop is
        // what stops it from running.
        size_t edges = shape.closed ? shape.points.size() : shape.points.size() - 1;
        for (size_t i = 0; i < edges && shape.points.size() >= 2; ++i)
            draw.Line(shape.points[i], shape.points[(i + 1) % shape.points.size()], OutlineColour);
    }
}

} // namespace ff
