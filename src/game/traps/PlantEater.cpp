/*
 * Runs two separate tests. Entering the trigger area starts the bite, while a circle checked every
 * frame sets the flag that PlaySFX and ScreenShake read when the clip calls them.
 */
#include "game/traps/PlantEater.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/common/RangeCheck.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"

namespace ff {

void PlantEater::Start() { anim = GetObject().Get<Animator>(); }

void PlantEater::Update(float /*dt*/) { CheckPlayerInRange(); }

void PlantEater::CheckPlayerInRange() {
    // The circle goes by layer mask, whereas the bite looks for a Player component, so a mask
    // without the player's layer leaves a plant that bites in silence.
    playerInRange = AnyWithin(GetWorld(), GetObject().Position(), checkRadius, whatIsPlayer);
}

void PlantEater::OnAreaEntered(Collider& other) {
    // The Player must sit on the very object that owns the collider.
    if (!other.GetObject().Get<Player>()) return;
    if (Animator* animator = anim.Get()) animator->SetTrigger("Attack");
}

void PlantEater::PlaySFX(int sfxToPlay) {
    if (playerInRange) AudioManager::instance()->PlaySFX(sfxToPlay);
}

void PlantEater::ScreenShake() {
    if (playerInRange)
        PlayerManager::instance()->ScreenShake(-facingDirection, PlayerManager::ShakeSize::Small);
}

void PlantEater::DrawOutlines(DebugDraw& draw) const {
    draw.Circle(GetObject().Position(), checkRadius, Colour{1, 0, 0, 1});
}

} // namespace ff
