#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "engine/scene/transform.h"

#include <vector>

class b2Body;
class b2Fixture;
class b2Shape;

namespace ff {

class Body;
class PhysicsWorld;

/// A collision shape. A trigger (area) reports overlaps and does not push.
class Collider : public Component {
public:
    template <typename T> static void Describe(Schema<T>& schema) {
        schema.Field("isTrigger", &Collider::isTrigger)
            .Field("offset", &Collider::offset)
            .Field("friction", &Collider::friction)
            .Field("bounciness", &Collider::bounciness)
            .Field("density", &Collider::density);
    }

    bool isTrigger = false;
    Vec2 offset{0, 0};
    float friction = 0;
    float bounciness = 0;
    float density = 1;

    /// The body this collider moves with: its own object's or the nearest above it; none for a lone static
    /// shape.
    Body* AttachedBody() const;
    /// World-space bounds of the shape.
    Rect Bounds() const;
    bool OverlapsPoint(Vec2 point) const;

    void OnEnable() override;
    void OnDisable() override;

    /// Rebuilds the fixtures after a shape or trigger change made from code.
    void Refresh();

protected:
    /// The shapes of this collider in the coordinates of the object's own transform (scale and mirror applied
    /// later).
    virtual void BuildShapes(std::vector<std::unique_ptr<b2Shape>>& out) const = 0;

private:
    friend class PhysicsWorld;
    std::vector<b2Fixture*> fixtures;
    b2Body* ownBody = nullptr; // a static body made for a collider without one
    b2Body* host = nullptr;
    Affine builtFrame;         // the object's frame in the host's when the fixtures were made
    uint64_t builtVersion = 0; // the object's transform version then, for a lone shape
    uint64_t serial = 0;       // order of first making in its world
};

class BoxCollider : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema) {
        Collider::Describe(schema);
        schema.Field("size", &BoxCollider::size);
    }
    Vec2 size{1, 1};
    void DrawOutlines(DebugDraw& draw) const override;

protected:
    void BuildShapes(std::vector<std::unique_ptr<b2Shape>>& out) const override;
};

class CircleCollider : public Collider {
public:
    static void Describe(Schema<CircleCollider>& schema) {
        Collider::Describe(schema);
        schema.Field("radius", &CircleCollider::radius);
    }
    float radius = 0.5f;
    void DrawOutlines(DebugDraw& draw) const override;

protected:
    void BuildShapes(std::vector<std::unique_ptr<b2Shape>>& out) const override;
};

/// A convex polygon of up to eight points, counter-clockwise.
class PolygonCollider : public Collider {
public:
    static void Describe(Schema<PolygonCollider>& schema) {
        Collider::Describe(schema);
        schema.Field("points", &PolygonCollider::points);
    }
    std::vector<Vec2> points;
    void DrawOutlines(DebugDraw& draw) const override;

protected:
    void BuildShapes(std::vector<std::unique_ptr<b2Shape>>& out) const override;
};

/// An open line of segments (a one-sided ledge, a trigger line).
class EdgeCollider : public Collider {
public:
    static void Describe(Schema<EdgeCollider>& schema) {
        Collider::Describe(schema);
        schema.Field("points", &EdgeCollider::points);
    }
    std::vector<Vec2> points;
    void DrawOutlines(DebugDraw& draw) const override;

protected:
    void BuildShapes(std::vector<std::unique_ptr<b2Shape>>& out) const override;
};

/// Closed outlines, counter-clockwise around solid ground. Terrain builds these: a body sliding along one
/// never catches on the joins between its edges.
class OutlineCollider : public Collider {
public:
    static void Describe(Schema<OutlineCollider>& schema) { Collider::Describe(schema); }
    std::vector<std::vector<Vec2>> loops;
    void DrawOutlines(DebugDraw& draw) const override;

protected:
    void BuildShapes(std::vector<std::unique_ptr<b2Shape>>& out) const override;
};

/// A contact between two solid colliders, as seen from one side.
struct Contact {
    Collider* self = nullptr;
    Collider* other = nullptr;
    Vec2 normal{0, 0}; // from self toward other
    Vec2 point{0, 0};
};

} // namespace ff
