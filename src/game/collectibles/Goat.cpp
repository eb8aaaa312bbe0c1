/*
 * Frees a caged goat at the first touch by an object tagged "Player" and lets its clips sound only
 * near the player. Update refreshes the in-range flag, and PlayEnemySFX, registered as a named
 * operation, reads the latest result. Rescue runs the sound, animation and cutscene, then clears
 * canTrigger, which turns later touches away.
 */
#include "game/collectibles/Goat.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/collectibles/LevelCutscene.h"
#include "game/common/RangeCheck.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/GoatManager.h"
#include "game/cutscenes/TimelineManager.h"

namespace ff {

void Goat::Describe(Schema<Goat>& schema) {
    schema.Field("goatNumber", &Goat::goatNumber)
        .Field("soundCheckRadius", &Goat::soundCheckRadius)
        .Field("whatIsPlayer", &Goat::whatIsPlayer)
        .Field("timelineManager", &Goat::timelineManager)
        .Operation("PlayEnemySFX", &Goat::PlayEnemySFX);
}

void Goat::Start() {
    anim = GetObject().Get<Animator>();
    spriteRenderer = GetObject().Get<Sprite>();
    if (!timelineManager) timelineManager = GetWorld().FindByType<TimelineManager>();
}

void Goat::Update(float /*dt*/) { CheckPlayerInRanger(); }

void Goat::CheckPlayerInRanger() {
    playerInRange = AnyWithin(GetWorld(), GetObject().Position(), soundCheckRadius, whatIsPlayer);
}

void Goat::OnAreaEntered(Collider& other) {
    if (!canTrigger || other.GetObject().tag != "Player") return;
    Rescue();
}

void Goat::Rescue() {
    // Without a goat manager the rescue is not recorded, yet everything after it still plays.
    if (GoatManager* goats = GoatManager::instance().Get()) goats->CollectGoats(goatNumber);
    AudioManager::instance()->PlaySFX(Sfx::GoatRescued);
    if (Animator* animator = anim.Get()) animator->SetTrigger("free");
    PlayLevelCutscene(timelineManager);
    // The sprite alone is disabled; the object stays, so the range check goes on after the rescue.
    if (Sprite* cage = spriteRenderer.Get()) cage->SetEnabled(false);
    canTrigger = false;
}

void Goat::PlayEnemySFX(int sfxToPlay) {
    // Relies on the flag from the last Update, so a clip stays silent until one has found the
    // player in range.
    if (playerInRange) AudioManager::instance()->PlaySFX(sfxToPlay);
}

void Goat::DrawOutlines(DebugDraw& draw) const {
    // Uses the same centre and radius as the range check, so the circle shows what that check
    // covers.
    draw.Circle(GetObject().Position(), soundCheckRadius, {1, 0.2f, 0.2f, 1});
}

} // namespace ff
