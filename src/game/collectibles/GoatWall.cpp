/*
 * Decides at the player's touch whether the barrier opens, by going through the goat manager's
 * rescue flags. A missing goat starts the timed warning; otherwise Open plays the cutscene,
 * disables the colliders and hides the sprite. An accepted touch clears canTrigger and the end of
 * the warning sets it again, so an opened wall stays deaf.
 */
#include "game/collectibles/GoatWall.h"

#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/collectibles/LevelCutscene.h"
#include "game/core/GoatManager.h"
#include "game/cutscenes/TimelineManager.h"

namespace ff {

namespace {
constexpr float WarningDuration = 10; // seconds the message shows, and the wall stays deaf
} // namespace

void GoatWall::Start() {
    if (Object* text = goatText.Get()) text->SetActive(false);
    timelineManager = GetWorld().FindByType<TimelineManager>();
    spriteRenderer = GetObject().Get<Sprite>();
}

void GoatWall::OnAreaEntered(Collider& other) {
    if (!canTrigger || other.GetObject().tag != "Player") return;
    CheckGoatCollection();
    // Clearing the flag after the check does not undo the warning's reset, because that routine
    // waits before it sets the flag to true.
    canTrigger = false;
}

void GoatWall::CheckGoatCollection() {
    GoatManager* goats = GoatManager::instance().Get();
    if (!goats) {
        log::Warning("GoatManager instance not found.");
        return;
    }
    // One false flag is enough: six rescued goats and one missing give the warning, and the loop
    // stops there so that it starts once.
    for (bool rescued : goats->GetCollectedGoatsArray()) {
        if (rescued) continue;
        StartRoutine(GoatWarning());
        log::Info("Not all goats collected. Barrier remains.");
        return;
    }
    Open();
}

void GoatWall::Open() {
    PlayLevelCutscene(timelineManager);
    for (const Ref<Collider>& collider : wallColliders)
        if (Collider* found = collider.Get()) found->SetEnabled(false);
    if (Sprite* picture = spriteRenderer.Get()) picture->SetEnabled(false);
    open = true;
    log::Info("All goats collected! Barrier removed.");
}

Routine GoatWall::GoatWarning() {
    if (Object* text = goatText.Get()) text->SetActive(true);
    co_await Seconds(WarningDuration);
    // Resolved again after the wait, since the message object may have gone in the meantime.
    if (Object* text = goatText.Get()) text->SetActive(false);
    canTrigger = true;
}

} // namespace ff
