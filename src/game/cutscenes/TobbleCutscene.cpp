/*
 * Links a caged character's trigger to the level's cutscene and gates its sounds by distance.
 * Start gathers the parts, Update refreshes the range flag, and PlayEnemySFX reads that flag
 * instead of running a check of its own. The player's entry fires the animation, the cutscene and
 * the hiding of the sprite in one call.
 */
#include "game/cutscenes/TobbleCutscene.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/RangeCheck.h"
#include "game/core/AudioManager.h"
#include "game/cutscenes/TimelineManager.h"

namespace ff {

void TobbleCutscene::Describe(Schema<TobbleCutscene>& schema) {
    schema.Field("soundCheckRadius", &TobbleCutscene::soundCheckRadius)
        .Field("whatIsPlayer", &TobbleCutscene::whatIsPlayer)
        .Field("timelineManager", &TobbleCutscene::timelineManager)
        .Operation("PlayEnemySFX", &TobbleCutscene::PlayEnemySFX);
}

void TobbleCutscene::Start() {
    anim = GetObject().Get<Animator>();
    spriteRenderer = GetObject().Get<Sprite>();
    // A missing part is logged but does not end start-up, so the director is still looked up;
    // later uses test each reference themselves.
    if (!anim || !spriteRenderer)
        log::Error("{}: a caged character needs an animator and a sprite of its own", GetObject().Path());
    if (!timelineManager) timelineManager = GetWorld().FindByType<TimelineManager>();
}

void TobbleCutscene::Update(float /*dt*/) {
    playerInRange = AnyWithin(GetWorld(), GetObject().Position(), soundCheckRadius, whatIsPlayer);
}

void TobbleCutscene::PlayEnemySFX(int sfxToPlay) {
    if (!playerInRange) return;
    if (AudioManager* audio = AudioManager::instance().Get()) audio->PlaySFX(sfxToPlay);
}

void TobbleCutscene::OnAreaEntered(Collider& other) {
    Object& toucher = other.GetObject();
    if (toucher.tag != "Player") return;
    if (Animator* animator = anim.Get()) animator->SetTrigger("free");
    if (TimelineManager* director = timelineManager.Get())
        director->PlayCutscene();
    else
        log::Warning("No TimelineManager found in the scene!");
    // Only the sprite is switched off here; the object is left active, so the range check in
    // Update can go on.
    if (Sprite* sprite = spriteRenderer.Get()) sprite->SetEnabled(false);
    log::Info("Trigger hit by: {} | Tag: {}", toucher.Name(), toucher.tag);
}

void TobbleCutscene::DrawOutlines(DebugDraw& draw) const {
    draw.Circle(GetObject().Position(), soundCheckRadius, {1, 0.8f, 0.2f, 1});
}

} // namespace ff
