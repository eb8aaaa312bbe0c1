/*
 * Finds colliders at a point, within a circle or box, or along a ray. A query calls
 * SyncTransformsIn before it asks Box2D for candidate fixtures, and the callbacks filter these by
 * layer and enabled state. Box2D knows outline colliders only by their edges, so ColliderAt and
 * WithGroundAround also ask them directly. Raycast gets both its sync and its test for a start
 * inside a collider from ColliderAt.
 */
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <box2d/box2d.h>

// Queries of the physics world: rays and overlaps see every enabled collider on the named layers, triggers
// included, as they are now.

namespace ff {

using box2d::ColliderOf;
using box2d::FromB2;
using box2d::ToB2;

namespace {
bool Selected(const Collider& c, LayerMask mask) {
    return c.IsActiveAndEnabled() && mask.Has(c.GetObject().layer);
}

/// The first selected collider whose inside holds the point, outlines included.
struct PointQuery : b2QueryCallback {
    Vec2 point;
    LayerMask mask;
    Collider* found = nullptr;
    PointQuery(Vec2 p, LayerMask m) : point(p), mask(m) {}
    bool ReportFixture(b2Fixture* fixture) override {
        Collider* c = ColliderOf(fixture);
        // Returning true asks Box2D for the next fixture, false ends the query. A box match only
        // makes a candidate; OverlapsPoint decides.
        if (!c || !Selected(*c, mask) || !c->OverlapsPoint(point)) return true;
        found = c;
        return false;
    }
};

struct OverlapQuery : b2QueryCallback {
    const b2Shape& shape;
    b2Transform transform;
    LayerMask mask;
    std::vector<Collider*> found;
    OverlapQuery(const b2Shape& s, b2Transform t, LayerMask m) : shape(s), transform(t), mask(m) {}
    bool ReportFixture(b2Fixture* fixture) override {
        Collider* c = ColliderOf(fixture);
        // A collider can come up several times, through several fixtures or several edges of one
        // chain, but is listed once.
        if (!c || !Selected(*c, mask) || std::find(found.begin(), found.end(), c) != found.end()) return true;
        // A chain has one child per edge, and one touching edge is enough.
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
            if (b2TestOverlap(&shape, 0, fixture->GetShape(), child, transform,
                              fixture->GetBody()->GetTransform())) {
                found.push_back(c);
                break;
            }
        return true;
    }
};

std::vector<Collider*> Overlap(const b2World& world, const b2Shape& shape, b2Transform transform,
                               LayerMask mask) {
    OverlapQuery query(shape, transform, mask);
    b2AABB box;
    shape.ComputeAABB(&box, transform, 0);
    world.QueryAABB(&query, box);
    // `found` is a member, so without the move it would be copied.
    return std::move(query.found);
}
} // namespace

Collider* PhysicsWorld::ColliderAt(Vec2 point, LayerMask mask) const {
    SyncTransformsIn();
    // Deep inside ground no edge's box reaches the point, so outlines are asked directly; there are few.
    for (Collider* outline : outlines)
        if (Selected(*outline, mask) && outline->Bounds().Contains(point) && outline->OverlapsPoint(point))
            return outline;
    PointQuery query(point, mask);
    b2AABB box;
    // A box of no size picks out the fixtures whose own boxes hold the point.
    box.lowerBound = ToB2(point);
    box.upperBound = ToB2(point);
    b2->QueryAABB(&query, box);
    return query.found;
}

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec2 centre, float radius, LayerMask mask) const {
    SyncTransformsIn();
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform transform;
    // The circle's own centre stays at the origin; the transform alone places it.
    transform.Set(ToB2(centre), 0);
    return WithGroundAround(Overlap(*b2, circle, transform, mask), centre, mask);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vec2 centre, Vec2 size, float degrees, LayerMask mask) const {
    SyncTransformsIn();
    b2PolygonShape box;
    // SetAsBox takes half sizes: a size of (4, 2) passes 2 and 1.
    box.SetAsBox(size.x / 2, size.y / 2);
    b2Transform transform;
    transform.Set(ToB2(centre), degrees * DegToRad);
    return WithGroundAround(Overlap(*b2, box, transform, mask), centre, mask);
}

// Testing the centre alone is enough: an outline not yet in `found` has no edge touching the
// shape, so the shape lies wholly on one side of it.
std::vector<Collider*> PhysicsWorld::WithGroundAround(std::vector<Collider*> found, Vec2 centre,
                                                      LayerMask mask) const {
    // A shape wholly inside ground touches none of its edges, and overlaps it all the same.
    for (Collider* outline : outlines)
        if (Selected(*outline, mask) && std::find(found.begin(), found.end(), outline) == found.end() &&
            outline->OverlapsPoint(centre))
            found.push_back(outline);
    return found;
}

RayHit PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const {
    // With a unit direction the ray ends `distance` away, and fraction * length is a world
    // distance.
    direction = Normalized(direction);
    // A ray that starts inside a collider hits it at distance 0.
    if (Collider* inside = ColliderAt(origin, mask)) return {inside, origin, -direction, 0};
    struct Cast : b2RayCastCallback {
        LayerMask mask;
        RayHit hit;
        float length;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider* c = ColliderOf(fixture);
            // -1 makes Box2D carry on as if this fixture were not there.
            if (!c || !Selected(*c, mask)) return -1;
            hit = {c, FromB2(point), FromB2(normal), fraction * length};
            // Clips the ray to this hit, so that only nearer ones can follow and the last one
            // stored is the closest. With length 10, hits at 0.6 and then 0.2 leave a distance of
            // 2.
            return fraction;
        }
    } cast;
    cast.mask = mask;
    cast.length = distance;
    // Comes after the inside test, so a ray of no length still hits what it starts in. Box2D
    // itself needs a ray longer than zero.
    if (distance <= 0) return {};
    b2->RayCast(&cast, ToB2(origin), ToB2(origin + direction * distance));
    return cast.hit;
}

} // namespace ff
