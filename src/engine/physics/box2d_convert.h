#pragma once

// Between our vectors and Box2D's, and from a fixture to the collider that made it. Only physics includes
// this.

#include "engine/base/math.h"
#include "engine/physics/collider.h"

#include <box2d/box2d.h>

namespace ff::box2d {

inline Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}
inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

} // namespace ff::box2d
