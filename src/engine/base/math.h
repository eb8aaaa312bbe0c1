/*
 * Supplies the vector, colour and rectangle helpers that the engine code shares, all as small
 * inline functions without state. Angles are in radians, and the movement helpers take a largest
 * step per call, so the caller multiplies its speed by the frame time.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace ff {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180.0f;

/// Two points count as equal within this distance.
inline constexpr float PointEpsilon = 0.00001f;

inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }

/// Unit vector along v, or zero when v is too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    float length = Length(v);
    return length > PointEpsilon ? v / length : Vec2(0, 0);
}

/// Steps from `from` toward `to` by at most `maxDistance`.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    Vec2 delta = to - from;
    float distance = Length(delta);
    // Returning `to` itself avoids overshooting and lands on the exact target; the second test
    // also keeps the division below away from a zero distance.
    if (distance <= maxDistance || distance < PointEpsilon) return to;
    return from + delta / distance * maxDistance;
}

inline float MoveTowards(float from, float to, float maxDelta) {
    if (std::abs(to - from) <= maxDelta) return to;
    return from + (to > from ? maxDelta : -maxDelta);
}

// t is not clamped: Lerp(0, 10, 1.5) gives 15.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Zero gives 0 rather than a side, which CameraRig::Target relies on to leave an unset look-ahead
// centred.
inline float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

/// A colour with straight alpha, each channel 0..1.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;
    static Colour FromHex(unsigned rgb, float alpha = 1) {
        // 0xff8000 gives r = 255 / 255 = 1, g = 128 / 255, about 0.502, and b = 0.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    Colour operator*(const Colour& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Colour&) const = default;
};

inline Colour Lerp(const Colour& a, const Colour& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// The tests below expect min to be no greater than max on both axes. Edges count as inside, so
// rectangles that merely touch overlap.
struct Rect {
    Vec2 min{0, 0}, max{0, 0};
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
};

} // namespace ff
