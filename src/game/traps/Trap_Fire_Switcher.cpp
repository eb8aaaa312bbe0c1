/*
 * Turns a player's step into a press animation, a sound, a HUD countdown and a timed hold on the
 * linked jet, in that order. StartCountdown is the one step split out for a subclass to replace.
 */
#include "game/traps/Trap_Fire_Switcher.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/player/Player.h"
#include "game/ui/InGame_UI.h"

namespace ff {

void Trap_Fire_Switcher::Start() { anim = GetObject().Get<Animator>(); }

void Trap_Fire_Switcher::OnAreaEntered(Collider& other) {
    if (!other.GetObject().Get<Player>()) return;
    // Without a jet the step ends here, so no countdown runs for a hold that never starts.
    if (!myTrap) {
        log::Warning("floor switch '{}' has no fire jet to switch", GetObject().Path());
        return;
    }
    if (Animator* animator = anim.Get()) animator->SetTrigger("pressed");
    AudioManager::instance()->PlaySFX(Sfx::FloorSwitch);
    if (InGame_UI* hud = InGame_UI::Instance().Get()) StartCountdown(*hud);
    myTrap->FireSwitchAfter(delayTime);
}

void Trap_Fire_Switcher::StartCountdown(InGame_UI& hud) { hud.ShowCountdown(delayTime); }

} // namespace ff
