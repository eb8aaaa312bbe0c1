#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "game/common/instance.h"
#include "game/player/Player.h"

namespace ff {

class Player;

/// The level's HUD. For now it registers with the managers, records the level number, hands the player to the
/// touch controls and shows that the run is over.
class InGame_UI : public Component {
public:
    static void Describe(Schema<InGame_UI>& schema) {
        schema.Operation("ReloadCurrentLevel", &InGame_UI::ReloadCurrentLevel)
            .Operation("LoadMainMenu", &InGame_UI::LoadMainMenu);
    }
    static Ref<InGame_UI>& Instance() { return ClassInstance<InGame_UI>::Get(); }
    static bool& shouldShowLevelSelection();

    void AssignPlayerControlls(Player& player);
    void OnDeath();
    /// The run reached the goal: the results screen shows `completionTime` (seconds) for level `levelIndex`.
    void OnLevelFinished(float completionTime, int levelIndex);
    int finishesShown = 0;
    float finishedTime = 0; // seconds, of the latest finish
    int finishedLevel = 0;
    void ReloadCurrentLevel();
    void LoadMainMenu();
    bool GameOverShown() const { return gameOverShown; }

    void Awake() override;
    void Start() override;

private:
    Ref<Player> player;
    bool gameOverShown = false;
};

} // namespace ff
