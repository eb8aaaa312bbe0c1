/*
 * Keeps two independent checks: entering the area starts a snap when `canAttack` allows it, while
 * a circle tested each frame gates the sounds and the shake. A snap clears `canAttack` and
 * schedules ResetAttack, which sets it again. The circle plays no part in the snap.
 */
#include "game/enemies/Enemy_WaterEater.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/RangeCheck.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"

namespace ff {

void Enemy_WaterEater::Start() { anim = GetObject().Get<Animator>(); }

void Enemy_WaterEater::Update(float /*dt*/) {
    playerInRange = AnyWithin(GetWorld(), GetObject().Position(), checkRadius, whatIsPlayer);
}

void Enemy_WaterEater::OnAreaEntered(Collider& other) {
    // An entry during the cooldown is dropped, not queued, and ResetAttack does not look for a
    // dinosaur already in the area.
    if (!canAttack || !other.GetObject().Get<Player>()) return;
    if (anim) anim->SetTrigger("Attack");
    canAttack = false;
    Invoke("ResetAttack", attackCooldown);
}

void Enemy_WaterEater::PlaySFX(int sfxToPlay) {
    if (!playerInRange) return;
    if (auto* audio = AudioManager::instance().Get()) audio->PlaySFX(sfxToPlay);
}

void Enemy_WaterEater::ScreenShake() {
    if (!playerInRange) return;
    if (auto* manager = PlayerManager::instance().Get())
        manager->ScreenShake(-facingDirection, PlayerManager::ShakeSize::Large);
}

void Enemy_WaterEater::DrawOutlines(DebugDraw& draw) const {
    draw.Circle(GetObject().Position(), checkRadius,
                playerInRange ? Colour{0, 1, 0, 1} : Colour{1, 1, 1, 0.4f});
}

} // namespace ff
