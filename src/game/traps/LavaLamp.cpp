/*
 * Steers a body between two points by setting its velocity afresh on each physics step, with
 * gravity switched off so that nothing pulls it from the line.
 */
#include "game/traps/LavaLamp.h"

#include "engine/physics/body.h"
#include "engine/scene/object.h"

#include <glm/geometric.hpp>

namespace ff {

namespace {
constexpr float SamePointDistance = 0.00001f; // two points closer than this are one
constexpr float ZeroLength = 0.00001f;        // a direction this short has none
} // namespace

void LavaLamp::Start() {
    rb = GetObject().Get<Body>();
    if (rb) rb->SetGravityScale(0);
    target = pointB->Position();
}

void LavaLamp::FixedUpdate(float) { MoveBetweenPoints(); }

void LavaLamp::MoveBetweenPoints() {
    Vec2 position = GetObject().Position();
    Vec2 towards = target - position;
    float length = glm::length(towards);
    // Standing exactly on the target gives a zero length, and dividing by it would give a velocity
    // that is not a number.
    Vec2 direction = length > ZeroLength ? towards / length : Vec2{0, 0};
    if (rb) rb->SetVelocity(direction * speed);
    // The velocity is already set for this step, so the turn shows from the next one.
    if (glm::distance(position, target) < ArriveDistance) {
        bool atA = glm::distance(target, pointA->Position()) <= SamePointDistance;
        target = atA ? pointB->Position() : pointA->Position();
    }
}

} // namespace ff
