#include "game/traps/Trap_Saw.h"

namespace ff {

void Trap_Saw::Update(float dt) {
    CheckPlayerInRange();
    // Resting, it still tests for arrival: on a path of one point it arrives every frame and rests for good.
    WaypointStep::Result step =
        Travel(dt, cooldown, {.arrivalDistance = ArrivalDistance, .arriveWhileResting = true});
    SetWorking(step.travelled);
    if (step.arrived) Flip();
}

} // namespace ff
