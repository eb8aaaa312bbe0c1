#pragma once

#include "engine/base/math.h"

#include <vector>

namespace ff {

/// Lines in world units that `--outlines` draws over the picture: colliders and each component's debug
/// shapes.
class DebugDraw {
public:
    struct Line {
        Vec2 a, b;
        Colour colour;
    };
    void Line(Vec2 a, Vec2 b, Colour colour) { lines.push_back({a, b, colour}); }
    void Circle(Vec2 centre, float radius, Colour colour, int segments = 24);
    void Box(Vec2 centre, Vec2 size, Colour colour);
    void Ray(Vec2 origin, Vec2 direction, float length, Colour colour) {
        Line(origin, origin + direction * length, colour);
    }
    const std::vector<struct Line>& Lines() const { return lines; }

private:
    std::vector<struct Line> lines;
};

} // namespace ff
