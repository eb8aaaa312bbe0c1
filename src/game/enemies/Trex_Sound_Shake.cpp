/*
 * Start launches one endless routine that calls RexShake and then waits. The player entering the
 * area removes the object, and the routine goes with it.
 */
#include "game/enemies/Trex_Sound_Shake.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerManager.h"

namespace ff {

void Trex_Sound_Shake::Start() { StartRoutine(RoarLoop()); }

// Lives as long as the object: removing it ends the roaring.
Routine Trex_Sound_Shake::RoarLoop() {
    for (;;) {
        RexShake();
        // The wait follows the roar, so an interval of 3 roars at 0, 3 and 6 seconds. It is read
        // anew each round.
        co_await Seconds(shakeInterval);
    }
}

void Trex_Sound_Shake::RexShake() {
    if (auto* audio = AudioManager::instance().Get()) audio->PlaySFX(Sfx::TRexShake);
    if (auto* manager = PlayerManager::instance().Get())
        manager->ScreenShake(-facingDirection, PlayerManager::ShakeSize::Large);
}

void Trex_Sound_Shake::OnAreaEntered(Collider& other) {
    if (other.GetObject().tag == "Player") GetWorld().Remove(GetObject());
}

} // namespace ff
