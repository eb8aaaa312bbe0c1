#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "game/common/instance.h"

#include <string>

namespace ff {

/// The run timer, the difficulty, the level being played and the records a finished run leaves.
class GameManager : public Component {
public:
    static void Describe(Schema<GameManager>& schema) {
        schema.Field("difficulty", &GameManager::difficulty)
            .Field("timer", &GameManager::timer)
            .Field("startTime", &GameManager::startTime)
            .Field("levelNumber", &GameManager::levelNumber)
            .Operation("SaveGameDifficulty", &GameManager::SaveGameDifficulty)
            .Operation("SaveBestTime", &GameManager::SaveBestTime)
            .Operation("SaveCollectedFruits", &GameManager::SaveCollectedFruits);
    }
    static Ref<GameManager>& instance() { return ClassInstance<GameManager>::Get(); }

    /// "{0:00}:{1:00}.{2:00}": whole minutes, whole seconds and hundredths, truncated.
    static std::string FormatTime(float timeInSeconds);
    static constexpr float NoRecord = 999; // seconds; a best time at or above this is no record

    int difficulty = 0;
    float timer = 0; // seconds
    bool startTime = false;
    int levelNumber = 0;

    void SaveGameDifficulty();
    void SaveBestTime();
    void SaveCollectedFruits();
    void SaveBestStarRating(int levelIndex, int starsEarned);

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
};

} // namespace ff
