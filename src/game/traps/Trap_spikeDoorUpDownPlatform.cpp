/*
 * Moves a platform down while the player is in its sensor area and back up otherwise. The area
 * callbacks set the flag that Update reads to choose between sinking and rising, and both work
 * from the heights recorded in Start.
 */
#include "game/traps/Trap_spikeDoorUpDownPlatform.h"

#include "engine/base/debug_draw.h"
#include "engine/physics/collider.h"

#include <algorithm>

namespace ff {

namespace {
constexpr const char* PlayerTag = "Player";
} // namespace

void Trap_spikeDoorUpDownPlatform::Start() {
    startPosition = GetObject().Position();
    // The offset is negative for a drop: resting at y = 3 with -5 gives a lowest height of -2.
    minYPosition = startPosition.y + minYOffset;
}

void Trap_spikeDoorUpDownPlatform::OnAreaEntered(Collider& other) {
    if (other.GetObject().tag != PlayerTag) return;
    playerOnPlatform = true;
    playerTransform = &other.GetObject();
}

void Trap_spikeDoorUpDownPlatform::OnAreaExited(Collider& other) {
    if (other.GetObject().tag != PlayerTag) return;
    playerTransform = nullptr;
    playerOnPlatform = false;
}

void Trap_spikeDoorUpDownPlatform::Update(float dt) {
    if (playerOnPlatform)
        Sink(dt);
    else
        Rise(dt);
}

// The timer is not reset while the dinosaur stays: a platform held low waits there until it steps off.
void Trap_spikeDoorUpDownPlatform::Sink(float dt) {
    Object& self = GetObject();
    if (descentTimer >= maxDescentTime || self.Position().y <= minYPosition) return;
    Vec2 drop{0, descendSpeed * dt};
    self.SetPosition(self.Position() - drop);
    // The rider moves by the same drop as the platform, so the gap between them stays constant.
    if (Object* rider = playerTransform.Get()) rider->SetPosition(rider->Position() - drop);
    descentTimer += dt;
}

void Trap_spikeDoorUpDownPlatform::Rise(float dt) {
    Object& self = GetObject();
    Vec2 at = self.Position();
    // The min stops the climb exactly at rest: from 2.99 with a step of 0.04 and rest at 3, it
    // lands on 3.
    if (at.y < startPosition.y) self.SetPosition({at.x, std::min(at.y + ascendSpeed * dt, startPosition.y)});
    // One update with the player off is enough to give the next stay its full sinking time.
    descentTimer = 0;
}

void Trap_spikeDoorUpDownPlatform::DrawOutlines(DebugDraw& draw) const {
    Vec2 at = GetObject().Position();
    draw.Line({at.x - 1, minYPosition}, {at.x + 1, minYPosition}, Colour{1, 0.5f, 0, 1});
}

} // namespace ff
