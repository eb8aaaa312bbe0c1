#pragma once

#include "engine/base/math.h"

namespace ff {

/// A 2D affine transform: world = offset + linear * local.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1; // columns (a, b) and (c, d)
    Vec2 offset{0, 0};

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + offset.x, b * p.x + d * p.y + offset.y}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, Apply(o.offset)};
    }
    Affine Inverse() const {
        float det = a * d - b * c;
        if (std::abs(det) < 1e-12f) return {};
        Affine inv{d / det, -b / det, -c / det, a / det, {0, 0}};
        inv.offset = -inv.ApplyVector(offset);
        return inv;
    }

    /// Translation, then a half turn about y when mirrored, then a turn about z in degrees, then scale.
    static Affine Compose(Vec2 position, bool mirrored, float degrees, Vec2 scale) {
        float radians = degrees * DegToRad;
        float cs = std::cos(radians), sn = std::sin(radians);
        float flip = mirrored ? -1.0f : 1.0f;
        return {flip * cs * scale.x, sn * scale.x, -flip * sn * scale.y, cs * scale.y, position};
    }
};

} // namespace ff
