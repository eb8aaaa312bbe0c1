/*
 * Breaks circles and boxes into segments and hands them to Line, which appends them to the list
 * that Lines returns.
 */
#include "engine/base/debug_draw.h"

namespace ff {

void DebugDraw::Circle(Vec2 centre, float radius, Colour colour, int segments) {
    for (int i = 0; i < segments; ++i) {
        // The last segment ends at a full turn, which closes the outline.
        float a0 = 2 * Pi * i / segments, a1 = 2 * Pi * (i + 1) / segments;
        Line(centre + radius * Vec2(std::cos(a0), std::sin(a0)),
             centre + radius * Vec2(std::cos(a1), std::sin(a1)), colour);
    }
}

void DebugDraw::Box(Vec2 centre, Vec2 size, Colour colour) {
    Vec2 h = size * 0.5f;
    Vec2 corners[4] = {centre + Vec2(-h.x, -h.y), centre + Vec2(h.x, -h.y), centre + Vec2(h.x, h.y),
                       centre + Vec2(-h.x, h.y)};
    // The modulo joins the fourth corner back to the first.
    for (int i = 0; i < 4; ++i) Line(corners[i], corners[(i + 1) % 4], colour);
}

} // namespace ff
