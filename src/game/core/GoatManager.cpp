#include "game/core/GoatManager.h"

#include "engine/base/log.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "game/core/NewAchievements.h"
#include "game/ui/GoatsBoard.h"

namespace ff {

std::string GoatManager::Key(int goatNumber) { return fmt::format("Goat{}", goatNumber); }

void GoatManager::Awake() {
    // A copy that a later scene brings goes at the end of the frame, but still refreshes that scene's board
    // and starts its wait for the scene's achievements.
    if (ClaimInstance(*this)) GetWorld().KeepAcrossScenes(GetObject());
    LoadGoats();
    if (GoatsBoard* board = GetWorld().FindByType<GoatsBoard>(true)) board->UpdateGoatBoard();
    StartRoutine(CheckAchievementsOnceThere());
}

Routine GoatManager::CheckAchievementsOnceThere() {
    co_await Until([] { return static_cast<bool>(NewAchievements::instance()); });
    log::Info("✅ NewAchievements found — updating goat achievements.");
    NewAchievements::instance()->CheckGoatAchievements();
}

bool GoatManager::IsValid(int goatNumber) {
    if (goatNumber >= 0 && goatNumber < GoatCount) return true;
    log::Warning("Invalid goat number: {}", goatNumber);
    return false;
}

void GoatManager::LoadGoats() {
    const Store& store = GetWorld().GetStore();
    for (int i = 0; i < GoatCount; ++i) collectedGoats[i] = store.GetInt(Key(i), 0) == 1;
    log::Info("Goat loaded.");
}

void GoatManager::CollectGoats(int goatNumber) {
    if (!IsValid(goatNumber)) return;
    Store& store = GetWorld().GetStore();
    // The flag alone is not enough: after the saved data was erased it still says rescued, and the goat
    // rescued again must be written again.
    if (collectedGoats[goatNumber] && store.GetInt(Key(goatNumber), 0) == 1) return;
    collectedGoats[goatNumber] = true;
    store.SetInt(Key(goatNumber), 1);
    store.Save();
    log::Info("Goat {} saved.", goatNumber);
    log::Info("Goat {} collected.", goatNumber);
}

bool GoatManager::IsGoatFound(int goatNumber) const {
    return IsValid(goatNumber) && collectedGoats[goatNumber];
}

} // namespace ff
