#pragma once

// What Box2D asks of the shapes it is given. It stops the whole program on a shape that breaks these, so
// shapes from data (a box of no width, an object scaled to nothing) are checked before they reach it.

#include <box2d/box2d.h>
#include <vector>

namespace ff::box2d {

/// Whether these points make a polygon Box2D accepts: 3 to 8 of them, at least three apart by more than
/// it welds together, around an area larger than nothing.
bool MakesPolygon(const b2Vec2* points, int count);

/// A closed loop for a chain, without the points that lie too near the one before them; fewer than three
/// points left means no loop.
std::vector<b2Vec2> LoopPoints(const std::vector<b2Vec2>& points);

} // namespace ff::box2d
