/*
 * Start launches a routine that waits out the delay and fires one trigger, after which the
 * animation drives the rest. Update refreshes playerInRange, and PlaySFX reads that stored flag
 * when it is called instead of searching again. SpawnBladeSwipeFX does not look at the flag, so
 * the streak appears at any distance.
 */
#include "game/traps/Trap_GiantBlade.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/Effects.h"
#include "game/common/RangeCheck.h"
#include "game/core/AudioManager.h"

namespace ff {

void Trap_GiantBlade::Start() {
    anim = GetObject().Get<Animator>();
    StartRoutine(SatrtTrapWithDelay());
}

Routine Trap_GiantBlade::SatrtTrapWithDelay() {
    co_await Seconds(delayStart);
    if (Animator* animator = anim.Get()) animator->SetTrigger("ActivateTrap");
}

void Trap_GiantBlade::Update(float /*dt*/) { CheckPlayerInRange(); }

void Trap_GiantBlade::CheckPlayerInRange() {
    playerInRange = AnyWithin(GetWorld(), GetObject().Position(), checkRadius, whatIsPlayer);
}

void Trap_GiantBlade::PlaySFX(int sfxToPlay) {
    if (playerInRange) AudioManager::instance()->PlaySFX(sfxToPlay);
}

void Trap_GiantBlade::SpawnBladeSwipeFX() {
    Object* point = bladeSwipeFXSpawnPoint.Get();
    if (bladeSwipeFX.Empty() || !point) return;
    Object* swipe =
        SpawnEffect(GetWorld(), bladeSwipeFX.path, point->Position(), point->Rotation(), swipeFXDuration);
    if (!swipe) return;
    // The spawn call takes only a position and a rotation, so size and mirroring are copied
    // afterwards: a blade scaled to 2 gets a streak scaled to 2.
    swipe->SetLocalScale(GetObject().LocalScale());
    swipe->SetMirrored(GetObject().Mirrored());
}

void Trap_GiantBlade::DrawOutlines(DebugDraw& draw) const {
    draw.Circle(GetObject().Position(), checkRadius, Colour{1, 0, 0, 1});
}

} // namespace ff
