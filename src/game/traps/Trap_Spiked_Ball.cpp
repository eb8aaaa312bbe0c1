/*
 * After the start-up push, an endless routine gives the body impulses of alternating sign.
 */
#include "game/traps/Trap_Spiked_Ball.h"

#include "engine/physics/body.h"

namespace ff {

void Trap_Spiked_Ball::Start() {
    rb->AddImpulse(pushDirection);
    StartRoutine(ApplySwingForce());
}

Routine Trap_Spiked_Ball::ApplySwingForce() {
    for (;;) {
        // The wait comes first, so with an interval of 2 the pushes fall at about 2, 4 and 6
        // seconds.
        co_await Seconds(forceInterval);
        rb->AddImpulse({swingingRight ? swingForce : -swingForce, 0});
        swingingRight = !swingingRight;
    }
}

} // namespace ff
