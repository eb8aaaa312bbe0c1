#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "engine/scene/transform.h"

#include <optional>
#include <vector>

namespace ff {

/// One outline that stands in the light's way, in world units.
struct ShadowShape {
    std::vector<Vec2> points;
    bool closed = true; // a polygon, counter-clockwise; otherwise an open line
    bool sided = true;  // the solid side is on the left: only edges that face away from a light cast
};

/// Stops the light of the point lights that cast shadows. Its shape is its own `points` (object units,
/// a polygon, or with `closed` off an open line with the solid side on its left, as a stretch of ground's
/// outline runs); without points it takes the shapes of its object's solid colliders. Disabled, it casts
/// nothing.
class ShadowCaster2D : public Component {
public:
    static void Describe(Schema<ShadowCaster2D>& schema) {
        schema.Field("points", &ShadowCaster2D::points).Field("closed", &ShadowCaster2D::closed);
    }

    std::vector<Vec2> points;
    bool closed = true;

    /// The shapes as they stand in the world now.
    std::vector<ShadowShape> WorldShapes() const;
    /// WorldShapes(), kept while a caster of its own points stays where it is: the lights read them every
    /// frame, and most casters are ground that never moves.
    const std::vector<ShadowShape>& PlacedShapes() const;

    void OnEnable() override;
    void OnDisable() override;
    void DrawOutlines(DebugDraw& draw) const override;

private:
    void AddColliderShapes(std::vector<ShadowShape>& out) const;

    mutable std::vector<ShadowShape> placed;
    mutable std::optional<Affine> placedBy; // the world matrix `placed` was worked out under
    mutable std::vector<Vec2> placedFrom;   // and the points
};

} // namespace ff
