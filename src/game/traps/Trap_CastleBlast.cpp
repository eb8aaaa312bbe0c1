#include "game/traps/Trap_CastleBlast.h"

#include "engine/scene/object.h"

#include <cmath>

namespace ff {
namespace {

/// Steps an angle toward another by at most `maxDelta` degrees, the short way round, landing on it exactly.
float TurnTowards(float from, float to, float maxDelta) {
    float delta = std::remainder(to - from, 360.0f);
    if (std::abs(delta) <= maxDelta) return to;
    return from + (delta > 0 ? maxDelta : -maxDelta);
}

} // namespace

void Trap_CastleBlast::Start() {
    WaypointHazard::Start();
    targetRotation = GetObject().LocalRotation();
}

void Trap_CastleBlast::Update(float dt) {
    CheckPlayerInRange();
    WaypointStep::Result step = Travel(dt, 0, {.arrivalDistance = ArrivalDistance});
    GetObject().SetLocalRotation(
        TurnTowards(GetObject().LocalRotation(), targetRotation, rotationSpeed * dt));
    if (step.arrived) Rotate90DegreesSmooth();
}

void Trap_CastleBlast::Rotate90DegreesSmooth() { targetRotation = GetObject().LocalRotation() + QuarterTurn; }

} // namespace ff
