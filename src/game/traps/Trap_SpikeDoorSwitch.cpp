/*
 * A player's step shows the press, plays the sound, starts the HUD countdown and gives the door a
 * hold worked out from the same delay.
 */
#include "game/traps/Trap_SpikeDoorSwitch.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/player/Player.h"
#include "game/ui/InGame_UI.h"

#include <algorithm>

namespace ff {

void Trap_SpikeDoorSwitch::Start() { anim = GetObject().Get<Animator>(); }

void Trap_SpikeDoorSwitch::OnAreaEntered(Collider& other) {
    if (!other.GetObject().Get<Player>()) return;
    if (!spikeDoor) {
        log::Warning("floor switch '{}' has no spike door to switch", GetObject().Path());
        return;
    }
    if (Animator* animator = anim.Get()) animator->SetTrigger("pressed");
    AudioManager::instance()->PlaySFX(Sfx::FloorSwitch);
    if (InGame_UI* hud = InGame_UI::Instance().Get()) hud->ShowCountdown(delayTime);
    // With the defaults 5 and 2 the door is held for 3 seconds and rises with 2 left on the count.
    // A triggerTime above delayTime gives a hold of 0, not a negative one.
    spikeDoor->SpikeDoorAfter(std::max(0.0f, delayTime - triggerTime));
}

} // namespace ff
