/*
 * Writes the stored fruit total and the star total into two labels, each frame and, for the stars,
 * also on enabling.
 */
#include "game/ui/BankCounter.h"

#include "engine/base/log.h"
#include "engine/base/store.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/StarManager.h"

#include <string>

namespace ff {

void BankCounter::OnEnable() {
    // Only the early star refresh is skipped here; Update keeps trying, so the label fills in once
    // a manager exists.
    if (!StarManager::instance()) {
        log::Warning("StarManager instance not found.");
        return;
    }
    UpdateStarText();
}

void BankCounter::Update(float /*dt*/) {
    UpdateFruitText();
    UpdateStarText();
}

void BankCounter::UpdateFruitText() {
    if (Text* text = bankText.Get())
        text->SetText(std::to_string(GetWorld().GetStore().GetInt("TotalFruitsCollected", 0)));
}

void BankCounter::UpdateStarText() {
    StarManager* stars = StarManager::instance().Get();
    // Without a manager the label keeps its last text.
    if (Text* text = totalStarsText.Get(); text && stars)
        text->SetText(std::to_string(stars->GetTotalStarCount(totalLevels)));
}

} // namespace ff
