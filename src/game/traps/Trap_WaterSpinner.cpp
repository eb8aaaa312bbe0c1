/*
 * Drives a hazard along its waypoints without a pause while a countdown decides when it throws a
 * blast. The base class supplies the path, the range check and the animator; the throws use the
 * world's random generator for the delay, the fire point and the direction.
 */
#include "game/traps/Trap_WaterSpinner.h"

#include "engine/base/debug_draw.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <cmath>

namespace ff {

void Trap_WaterSpinner::Start() {
    // Must come first: SetWorking uses the animator that the base Start looks up.
    WaypointHazard::Start();
    SetWorking(true);
    // Without this draw the timer would start at 0 and throw on the first update.
    fireTimer = DrawDelay();
}

void Trap_WaterSpinner::Update(float dt) {
    CheckPlayerInRange();
    Travel(dt, 0, {.arrivalDistance = ArrivalDistance});
    fireTimer -= dt;
    if (fireTimer <= 0) {
        FireWaterBlasts();
        // Redrawn even if nothing was thrown, so an empty fire point costs one turn.
        fireTimer = DrawDelay();
    }
}

float Trap_WaterSpinner::DrawDelay() { return GetWorld().GetRandom().Range(minFireDelay, maxFireDelay); }

void Trap_WaterSpinner::FireWaterBlasts() {
    if (firePoints.empty() || waterBlastPrefab.Empty()) return;
    Random& random = GetWorld().GetRandom();
    Object* point =
        firePoints[static_cast<size_t>(random.Range(0, static_cast<int>(firePoints.size())))].Get();
    if (!point) return;
    Object* blast = GetWorld().Instantiate(waterBlastPrefab.path, point->Position());
    Body* body = blast ? blast->Get<Body>() : nullptr;
    if (!body) return;
    // Always some way up: the rise is drawn after the sideways part and never below SmallestRise.
    float x = random.Range(-1.0f, 1.0f);
    float y = random.Range(SmallestRise, 1.0f);
    // Unit length makes the speed equal fireForce whatever the angle: x = 1, y = 0.3 at force 5
    // gives about (4.79, 1.44).
    body->SetVelocity(Normalized({x, y}) * fireForce);
}

void Trap_WaterSpinner::DrawOutlines(DebugDraw& draw) const {
    WaypointHazard::DrawOutlines(draw);
    for (const Ref<Object>& ref : firePoints) {
        const Object* point = ref.Get();
        if (!point) continue;
        float radians = point->Rotation() * 3.14159265f / 180;
        Vec2 along{std::cos(radians), std::sin(radians)};
        draw.Line(point->Position(), point->Position() + along, Colour{0, 1, 1, 1});
    }
}

} // namespace ff
