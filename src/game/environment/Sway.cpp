#include "game/environment/Sway.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <cmath>

namespace ff {

namespace {
constexpr float PhasePerUnit = 0.9f;  // radians of phase for each unit along the ground
constexpr float PeriodSpread = 0.15f; // periods differ by up to this share, from place to place
} // namespace

void Sway::Start() {
    rest = GetObject().LocalRotation();
    Vec2 at = GetObject().Position();
    phase = at.x * PhasePerUnit;
    period *= 1 + PeriodSpread * std::sin(at.x * 1.7f);
}

void Sway::Update(float /*dt*/) {
    if (period <= 0) return;
    float turn = 2 * Pi * GetWorld().Time() / period + phase;
    GetObject().SetLocalRotation(rest + angle * std::sin(turn));
}

} // namespace ff
