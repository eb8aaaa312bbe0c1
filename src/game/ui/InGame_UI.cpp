#include "game/ui/InGame_UI.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"

namespace ff {

bool& InGame_UI::shouldShowLevelSelection() {
    static bool value = false;
    return value;
}

void InGame_UI::Awake() {
    ClassInstance<InGame_UI>::Get() = this;
    PlayerManager::instance()->inGameUI = this;
}

void InGame_UI::Start() {
    GameManager::instance()->levelNumber = GetWorld().ScenePosition();
    GetWorld().SetTimeScale(1);
}

void InGame_UI::AssignPlayerControlls(Player& newPlayer) { player = &newPlayer; }

void InGame_UI::OnDeath() {
    gameOverShown = true;
    log::Info("game over");
}

void InGame_UI::OnLevelFinished(float completionTime, int levelIndex) {
    ++finishesShown;
    finishedTime = completionTime;
    finishedLevel = levelIndex;
}

void InGame_UI::ReloadCurrentLevel() {
    GetWorld().SetTimeScale(1);
    GetWorld().RequestScene(GetWorld().SceneName());
}

void InGame_UI::LoadMainMenu() {
    GetWorld().SetTimeScale(1);
    GetWorld().RequestScene(0);
}

} // namespace ff
