/*
 * Makes this object the respawn point whenever a player that is not being removed enters, and
 * repeats the sound and the animation trigger each time, as no state is kept here.
 */
#include "game/checkpoints/Checkpoint.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"

namespace ff {

void Checkpoint::OnAreaEntered(Collider& other) {
    Object& entering = other.GetObject();
    if (!entering.Get<Player>() || entering.IsBeingRemoved()) return;
    AudioManager::instance()->PlaySFX(Sfx::Checkpoint);
    if (auto* animator = GetObject().Get<Animator>()) animator->SetTrigger("activate");
    PlayerManager::instance()->respawnPoint = &GetObject();
}

} // namespace ff
