#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "game/common/instance.h"

#include <array>
#include <string>

namespace ff {

class Image;
class Object;
class Text;

/// The twenty-two achievements of the menu: five families (puzzle pieces, hidden stars, time stars, goats,
/// levels completed), each unlocked once when its count reaches a threshold and saved at once under its
/// "Achievement_" key. Their weights add up to 100; the weights unlocked make the completion percentage,
/// shown as a number and a fill bar.
class NewAchievements : public Component {
public:
    enum class Family { Puzzle, Hidden, Timed, Goats, Levels };
    static constexpr int Count = 22;
    static constexpr int LevelsCounted = 30;
    /// One row of the fixed table: what it counts, where it unlocks, what it weighs and which members hold
    /// its display object and its in-memory flag.
    struct Achievement {
        const char* key;
        Family family;
        int threshold;
        float weight;
        Ref<Object> NewAchievements::*display;
        bool NewAchievements::*unlocked;
        const char* announcement = nullptr; // the level family's own line in the log
    };
    static const std::array<Achievement, Count>& Table();

    static void Describe(Schema<NewAchievements>& schema);
    static Ref<NewAchievements>& instance() { return ClassInstance<NewAchievements>::Get(); }

    void CheckPuzzleAchievements();
    void CheckHiddenGoatCoinAchievements();
    void CheckTimedGoatCoinAchievements();
    void CheckGoatAchievements();
    void CheckLevelsComplete5();
    void CheckLevelsComplete15();
    void CheckLevelsComplete20();
    void CheckLevelsComplete25();
    void CheckAllLevelsComplete();
    void CheckAllAchievements();
    void OnGoatCollected(int goatNumber);
    void UpdateAchievementProgress();
    void LoadAchievements();
    /// Goats rescued, as the store records them.
    int GetTotalGoatsCollected() const;
    /// The weighted share unlocked, 0..100.
    float Percentage() const;

    void Awake() override;
    void Start() override;

    Ref<Object> puzzle1, puzzle5, puzzle15, puzzle30;
    Ref<Object> hiddenGoatCoin1, hiddenGoatCoin5, hiddenGoatCoin15, hiddenGoatCoin25, hiddenGoatCoin30;
    Ref<Object> timedGoatCoin5, timedGoatCoin15, timedGoatCoin30, timedGoatCoin60, timedGoatCoin90;
    Ref<Object> goats1, goats4, goats7;
    Ref<Object> levelsComplete5, levelsComplete15, levelsComplete20, levelsComplete25, allLevelsComplete;
    Ref<Image> percentageFillImage;
    Ref<Text> percentageText;

    bool puzzle1Unlocked = false, puzzle5Unlocked = false, puzzle15Unlocked = false, puzzle30Unlocked = false;
    bool hidden1Unlocked = false, hidden5Unlocked = false, hidden15Unlocked = false, hidden25Unlocked = false,
         hidden30Unlocked = false;
    bool timed5Unlocked = false, timed15Unlocked = false, timed30Unlocked = false, timed60Unlocked = false,
         timed90Unlocked = false;
    bool goats1Unlocked = false, goats4Unlocked = false, goats7Unlocked = false;
    bool levelsComplete5Unlocked = false, levelsComplete15Unlocked = false, levelsComplete20Unlocked = false,
         levelsComplete25Unlocked = false, allLevelsCompleteUnlocked = false;

private:
    void UnlockAchievement(const Achievement& achievement);
    /// Unlocks each achievement of a family whose threshold `count` reaches and whose flag is clear.
    void UnlockReached(Family family, int count);
    /// The level family's check for one threshold: unlocks when the key is not in the store yet.
    void CheckLevelsComplete(int threshold);
    int CompletedLevels() const;

    bool isCopy = false;
};

} // namespace ff
