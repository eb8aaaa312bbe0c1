#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "game/common/instance.h"

#include <string>
#include <vector>

namespace ff {

/// Turns run times into star ratings, records the hidden stars found, and adds up stars over the levels.
/// The time limits come from the campaign, one entry per level: entry n - 1 belongs to level n.
class StarManager : public Component {
public:
    static constexpr int HiddenStarsPerLevel = 10;

    static void Describe(Schema<StarManager>& schema) {
        schema.Operation("LoadStarTimes", &StarManager::LoadStarTimes);
    }
    static Ref<StarManager>& instance() { return ClassInstance<StarManager>::Get(); }
    static std::string HiddenStarKey(int levelNumber, int starId);

    // Seconds: a run at or under a level's limit earns that many stars.
    std::vector<float> threeStarTimes;
    std::vector<float> twoStarTimes;
    std::vector<float> oneStarTimes;

    /// 0..3 stars for a run of `completionTime` seconds on level `levelIndex`; a level without limits warns
    /// and gives 0.
    int CalculateStars(int levelIndex, float completionTime) const;
    /// The best time-star ratings of levels 1..totalLevels.
    int GetTotalStars(int totalLevels) const;
    /// The best time-star ratings plus the hidden stars found, over levels 1..totalLevels.
    int GetTotalStarCount(int totalLevels) const;
    /// Records hidden star `starId` (0..9) of level `levelNumber` and counts it once, with a save.
    void CollectHiddenStar(int levelNumber, int starId);
    /// Reads the limits of every level from the campaign's scene list.
    void LoadStarTimes();

    void Awake() override;

private:
    /// The record names a level's stars are kept under, made once: the counters read them every frame.
    struct LevelKeys {
        std::string bestStars;
        std::vector<std::string> hiddenStars; // by star number
    };
    const LevelKeys& KeysOf(int levelNumber) const;
    int StarsOfLevel(int levelNumber) const;
    mutable std::vector<LevelKeys> keys; // by level number - 1
};

} // namespace ff
