#include "game/core/GoatManager.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace ff {

std::string GoatManager::Key(int goatNumber) { return fmt::format("Goat{}", goatNumber); }

void GoatManager::Awake() {
    if (!ClaimInstance(*this)) return;
    GetWorld().KeepAcrossScenes(GetObject());
    LoadGoats();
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
    if (!IsValid(goatNumber) || collectedGoats[goatNumber]) return;
    collectedGoats[goatNumber] = true;
    Store& store = GetWorld().GetStore();
    store.SetInt(Key(goatNumber), 1);
    store.Save();
    log::Info("Goat {} saved.", goatNumber);
    log::Info("Goat {} collected.", goatNumber);
}

bool GoatManager::IsGoatFound(int goatNumber) const {
    return IsValid(goatNumber) && collectedGoats[goatNumber];
}

} // namespace ff
