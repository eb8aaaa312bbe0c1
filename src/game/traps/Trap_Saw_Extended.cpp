#include "game/traps/Trap_Saw_Extended.h"

namespace ff {

void Trap_Saw_Extended::Start() {
    WaypointHazard::Start();
    SetWorking(true);
    Flip(); // undone by the turn at point 0 in the first frame
}

void Trap_Saw_Extended::Update(float dt) {
    CheckPlayerInRange();
    WaypointStep::Result step = Travel(dt, 0, {.arrivalDistance = ArrivalDistance, .backAndForth = true});
    for (int turn = 0; turn < step.turns; ++turn) Flip();
}

} // namespace ff
