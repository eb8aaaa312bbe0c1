/*
 * Each arming allows one bounce: the flag is spent first, then the animation, push, sound and
 * landing notice follow.
 */
#include "game/traps/Trap_Trampoline.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/player/Player.h"

namespace ff {

void Trap_Trampoline::OnAreaEntered(Collider& other) {
    Player* player = other.GetObject().Get<Player>();
    // Other objects leave the bed armed, and a player entering while it is spent gets no push.
    if (!player || !canBeUsed) return;
    canBeUsed = false;
    if (Animator* anim = GetObject().Get<Animator>()) anim->SetTrigger("activate");
    player->Push(pushForce);
    AudioManager::instance()->PlaySFX(Sfx::Bounce);
    player->SetLandingOnTrampoline();
}

} // namespace ff
