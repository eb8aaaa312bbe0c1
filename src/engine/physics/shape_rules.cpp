/*
 * Checks point lists before Box2D sees them: one function accepts or refuses a polygon, the other
 * thins a closed loop, and both turn down coordinates that are not finite.
 */
#include "engine/physics/shape_rules.h"

#include <algorithm>
#include <cmath>

namespace ff::box2d {

namespace {

constexpr float WeldDistance = 0.5f * b2_linearSlop; // Box2D merges points nearer than this
constexpr float SmallestArea = 16 * b2_epsilon;      // square units; Box2D's own floor, with room

float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

/// Twice the area of the convex hull around the points (a monotone chain).
float HullArea(std::vector<b2Vec2> points) {
    std::sort(points.begin(), points.end(),
              [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<b2Vec2> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The last sorted point already ends the lower chain, so this pass starts at the one before
    // it, and `lower` stops it from popping that chain. It ends on the first point again, which
    // closes the ring for the area sum.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    float area = 0;
    for (size_t i = 0; i + 1 < k; ++i) area += hull[i].x * hull[i + 1].y - hull[i + 1].x * hull[i].y;
    return std::abs(area);
}

} // namespace

bool MakesPolygon(const b2Vec2* points, int count) {
    if (count < 3 || count > b2_maxPolygonVertices) return false;
    std::vector<b2Vec2> apart;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) return false;
        bool near = std::any_of(apart.begin(), apart.end(), [&](b2Vec2 kept) {
            return b2DistanceSquared(kept, points[i]) < WeldDistance * WeldDistance;
        });
        if (!near) apart.push_back(points[i]);
    }
    // HullArea() gives twice the area, hence the factor 2. Three points on a line, such as (0,0),
    // (1,0), (2,0), pass the count but give an area of 0 here.
    return apart.size() >= 3 && HullArea(apart) > 2 * SmallestArea;
}

std::vector<b2Vec2> LoopPoints(const std::vector<b2Vec2>& points) {
    std::vector<b2Vec2> loop;
    auto apart = [](b2Vec2 a, b2Vec2 b) { return b2DistanceSquared(a, b) > b2_linearSlop * b2_linearSlop; };
    // Each point is measured against the last one kept, not its neighbour in the input, so a run
    // of tiny steps still yields a point once it has gone far enough.
    for (b2Vec2 p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
        if (loop.empty() || apart(loop.back(), p)) loop.push_back(p);
    }
    while (loop.size() > 1 && !apart(loop.back(), loop.front())) loop.pop_back();
    if (loop.size() < 3) loop.clear();
    return loop;
}

} // namespace ff::box2d
