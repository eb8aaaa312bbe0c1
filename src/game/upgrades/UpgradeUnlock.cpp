/*
 * Compares star totals with a list of gates and removes the cover of each one that opens. OnEnable
 * checks the whole list and TryUnlock a single gate; both finish in UnlockUpgrade, and isUnlocked
 * keeps an open gate from being handled twice.
 */
#include "game/upgrades/UpgradeUnlock.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/StarManager.h"

namespace ff {

void UpgradeUnlock::OnEnable() {
    StarManager* stars = StarManager::instance().Get();
    if (!stars) {
        log::Warning("StarManager instance not found.");
        return;
    }
    // This total comes from a different call than the one in TryUnlock, so the two can disagree
    // about the same gate.
    int count = stars->GetTotalStarCount(totalLevels);
    if (Text* text = totalStarsText.Get()) text->SetText(std::to_string(count));
    // Reaching the number exactly is enough: a count of 12 opens gates of 5 and 12 but not 13.
    for (UpgradeRequirement& requirement : upgradeRequirements)
        if (!requirement.isUnlocked && requirement.requiredStars <= count) UnlockUpgrade(requirement);
}

void UpgradeUnlock::TryUnlock(int upgradeIndex) {
    StarManager* stars = StarManager::instance().Get();
    if (!stars) return;
    if (upgradeIndex < 0 || upgradeIndex >= static_cast<int>(upgradeRequirements.size())) {
        log::Error("'{}': no upgrade gate {}", GetObject().Path(), upgradeIndex);
        return;
    }
    UpgradeRequirement& requirement = upgradeRequirements[upgradeIndex];
    if (requirement.isUnlocked) return;
    if (stars->GetTotalStars(totalLevels) < requirement.requiredStars) {
        if (AudioManager* audio = AudioManager::instance().Get()) audio->PlaySFX(Sfx::Refusal);
        return;
    }
    UnlockUpgrade(requirement);
}

// A gate without a cover still counts as unlocked.
void UpgradeUnlock::UnlockUpgrade(UpgradeRequirement& requirement) {
    requirement.isUnlocked = true;
    if (Object* cover = requirement.blockingObject.Get()) GetWorld().Remove(*cover);
}

} // namespace ff
