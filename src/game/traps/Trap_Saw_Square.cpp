/*
 * Marks the saw as working once, then travels each frame with zero rest and no use of the step's
 * result.
 */
#include "game/traps/Trap_Saw_Square.h"

namespace ff {

void Trap_Saw_Square::Start() {
    WaypointHazard::Start();
    SetWorking(true);
}

void Trap_Saw_Square::Update(float dt) {
    CheckPlayerInRange();
    Travel(dt, 0, {.arrivalDistance = ArrivalDistance});
}

} // namespace ff
