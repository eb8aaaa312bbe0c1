/*
 * Builds the Box2D shapes for each kind of collider, draws their outlines and answers questions
 * about bounds and points. BuildShapes works in the object's own coordinates with `offset` added,
 * and passes ownership of the shapes through `out`; it may add none. Enabling, disabling and
 * Refresh go through PhysicsWorld. Bounds and OverlapsPoint read the existing fixtures, so a field
 * changed from code does not show there until they are rebuilt.
 */
#include "engine/physics/collider.h"

#include "engine/base/debug_draw.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_rules.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <box2d/box2d.h>

namespace ff {

Body* Collider::AttachedBody() const {
    // The search stops at the nearest object that has a Body, even a disabled one: that gives
    // nullptr and does not pass the collider on to a body further up.
    for (Object* at = &GetObject(); at; at = at->Parent())
        if (Body* body = at->Get<Body>()) return body->IsActiveAndEnabled() ? body : nullptr;
    return nullptr;
}

void Collider::OnEnable() { GetWorld().FindSystem<PhysicsWorld>()->AddCollider(*this); }
void Collider::OnDisable() { GetWorld().FindSystem<PhysicsWorld>()->RemoveCollider(*this); }

void Collider::Refresh() {
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    physics->RemoveCollider(*this);
    if (IsActiveAndEnabled()) physics->AddCollider(*this);
}

Rect Collider::Bounds() const {
    // Starts inside out, so the first box replaces both corners. With no fixtures it would stay
    // that way, hence the empty rectangle at the object's position in the return.
    Rect bounds{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (b2Fixture* fixture : fixtures)
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            // This is the box Box2D keeps for its broad phase, which can be larger than the shape.
            b2AABB box = fixture->GetAABB(child);
            bounds.min = glm::min(bounds.min, Vec2(box.lowerBound.x, box.lowerBound.y));
            bounds.max = glm::max(bounds.max, Vec2(box.upperBound.x, box.upperBound.y));
        }
    return fixtures.empty() ? Rect{GetObject().Position(), GetObject().Position()} : bounds;
}

bool Collider::OverlapsPoint(Vec2 point) const {
    // Outlines are only edges to Box2D; the ground inside them is found by counting the edges a line to the
    // right of the point crosses (an odd count is inside, so holes stay open).
    bool insideOutlines = false;
    for (b2Fixture* fixture : fixtures) {
        // One hit on a solid shape settles the answer. Edge shapes hold no points in Box2D, so an
        // EdgeCollider gives false.
        if (fixture->GetType() != b2Shape::e_chain) {
            if (fixture->TestPoint({point.x, point.y})) return true;
            continue;
        }
        auto& chain = *static_cast<const b2ChainShape*>(fixture->GetShape());
        b2Vec2 p = b2MulT(fixture->GetBody()->GetTransform(), b2Vec2(point.x, point.y));
        // CreateLoop repeats the first vertex at the end, so these pairs include the closing edge.
        for (int i = 0; i + 1 < chain.m_count; ++i) {
            b2Vec2 a = chain.m_vertices[i], b = chain.m_vertices[i + 1];
            // The first half takes edges that straddle the point's height, which also rules out
            // level edges and a division by zero. For a square from (0, 0) to (2, 2) and the point
            // (1, 1), the right edge is crossed at x = 2 and counts, the left one at x = 0 does
            // not: one crossing, inside.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
                insideOutlines = !insideOutlines;
        }
    }
    return insideOutlines;
}

namespace {
/// A polygon shape of the points, or none for points that make no polygon (a box of no width).
std::unique_ptr<b2Shape> Polygon(const std::vector<Vec2>& points) {
    std::vector<b2Vec2> vertices;
    vertices.reserve(points.size());
    for (Vec2 p : points) vertices.push_back({p.x, p.y});
    // Points past Box2D's limit are left out.
    int count = static_cast<int>(std::min<size_t>(vertices.size(), b2_maxPolygonVertices));
    // Tested before Set, which asserts on points that make no polygon.
    if (!box2d::MakesPolygon(vertices.data(), count)) return nullptr;
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(vertices.data(), count);
    return shape;
}

std::vector<Vec2> Offset(std::vector<Vec2> points, Vec2 by) {
    for (Vec2& p : points) p += by;
    return points;
}

void DrawLoop(DebugDraw& draw, const Object& object, const std::vector<Vec2>& points, bool closed,
              Colour colour) {
    // Four closed points run i from 0 to 3, and (3 + 1) % 4 = 0 draws the closing side; open, i
    // stops at 2. Adding to i and not subtracting from size() avoids unsigned wrap on an empty
    // list.
    for (size_t i = 0; i + 1 < points.size() + (closed ? 1 : 0); ++i)
        draw.Line(object.WorldMatrix().Apply(points[i]),
                  object.WorldMatrix().Apply(points[(i + 1) % points.size()]), colour);
}

Colour OutlineColour(const Collider& c) {
    return c.isTrigger ? Colour{1.0f, 0.85f, 0.2f, 1} : Colour{0.3f, 1.0f, 0.4f, 1};
}
} // namespace

void BoxCollider::BuildShapes(std::vector<std::unique_ptr<b2Shape>>& out) const {
    Vec2 h = size * 0.5f;
    if (auto shape = Polygon(Offset({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, offset)))
        out.push_back(std::move(shape));
}

void BoxCollider::DrawOutlines(DebugDraw& draw) const {
    Vec2 h = size * 0.5f;
    DrawLoop(draw, GetObject(), Offset({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, offset), true,
             OutlineColour(*this));
}

void CircleCollider::BuildShapes(std::vector<std::unique_ptr<b2Shape>>& out) const {
    // Negated so that a NaN radius is refused along with zero and negative ones.
    if (!(radius > 0)) return; // no circle at all
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_p = {offset.x, offset.y};
    shape->m_radius = radius;
    out.push_back(std::move(shape));
}

void CircleCollider::DrawOutlines(DebugDraw& draw) const {
    // A mirrored object has a negative scale, and the drawn radius must not be.
    draw.Circle(GetObject().WorldMatrix().Apply(offset), radius * std::abs(GetObject().LocalScale().x),
                OutlineColour(*this));
}

void PolygonCollider::BuildShapes(std::vector<std::unique_ptr<b2Shape>>& out) const {
    if (auto shape = Polygon(Offset(points, offset))) out.push_back(std::move(shape));
}

void PolygonCollider::DrawOutlines(DebugDraw& draw) const {
    DrawLoop(draw, GetObject(), Offset(points, offset), true, OutlineColour(*this));
}

void EdgeCollider::BuildShapes(std::vector<std::unique_ptr<b2Shape>>& out) const {
    // Each neighbouring pair becomes its own shape: four points give three, fewer than two give
    // none.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        auto shape = std::make_unique<b2EdgeShape>();
        Vec2 a = points[i] + offset, b = points[i + 1] + offset;
        shape->SetTwoSided({a.x, a.y}, {b.x, b.y});
        out.push_back(std::move(shape));
    }
}

void EdgeCollider::DrawOutlines(DebugDraw& draw) const {
    DrawLoop(draw, GetObject(), Offset(points, offset), false, OutlineColour(*this));
}

void OutlineCollider::BuildShapes(std::vector<std::unique_ptr<b2Shape>>& out) const {
    for (auto& loop : loops) {
        if (loop.size() < 3) continue;
        std::vector<b2Vec2> vertices;
        vertices.reserve(loop.size());
        for (Vec2 p : loop) vertices.push_back({p.x + offset.x, p.y + offset.y});
        vertices = box2d::LoopPoints(vertices);
        if (vertices.empty()) continue;
        auto shape = std::make_unique<b2ChainShape>();
        // One chain for the whole loop lets Box2D know each edge's neighbours, which smooths the
        // joins. The vertices are copied, so the local vector may go.
        shape->CreateLoop(vertices.data(), static_cast<int>(vertices.size()));
        out.push_back(std::move(shape));
    }
}

void OutlineCollider::DrawOutlines(DebugDraw& draw) const {
    for (auto& loop : loops) DrawLoop(draw, GetObject(), Offset(loop, offset), true, OutlineColour(*this));
}

} // namespace ff
