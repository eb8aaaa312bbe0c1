#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

#include <string>
#include <vector>

namespace ff {

class Animator;
class Image;
class LevelManager;
class Object;
class Text;

/// One entry of the menu's level list: the level's name, records, price, star limits, best stars and
/// puzzle piece. A tap on an open level hands it to the skin panel; a tap on a locked one tries to buy it,
/// pulses the lock and, once paid, breaks it and has the list rebuilt with the level open.
class LevelButton : public Component {
public:
    static constexpr float PulseScale = 1.6f;
    static constexpr float PulseTime = 0.2f;   // seconds each way
    static constexpr float BreakTime = 1.0f;   // real seconds from the break's start to the rebuilt list
    static constexpr float RefusalHold = 3.0f; // seconds the refusal shows before it fades
    static constexpr float RefusalFade = 1.0f; // seconds

    static void Describe(Schema<LevelButton>& schema);

    void SetUpButton(int index, std::string customLevelName, int fruits, bool unlocked,
                     LevelManager& manager);
    void UpdateTextInfo(int levelNumber, const std::string& customLevelName, int price, bool unlocked);
    /// Shows the puzzle icon when piece `levelNumber` - 1 is found.
    void UpdatePuzzleIcon(int levelNumber);
    void TryUnlockLevel();

    Ref<Text> levelName, bestTime, collectedFruits, totalFruits;
    Ref<Object> lockObject;
    Ref<Image> lockImage;
    Ref<Animator> unlockAnimator;
    Ref<Text> requiredFruitsText;
    Ref<Text> notEnoungRequiredFruitsText;
    std::vector<Ref<Object>> starPlaeholders;
    Ref<Text> threeStarRequirementsText, twoStarRequirementsText, oneStarRequirementsText;
    Ref<Object> puzzlePieceIcon;

    int levelIndex = 0;
    int requiredFruits = 0;
    bool isUnlocked = false;
    Ref<LevelManager> levelManager;

private:
    void ShowRefusal();
    void PlayLockAnimation(bool paid);
    void BreakLock();

    bool breakingLock = false;
    Tween refusalFade;
};

} // namespace ff
