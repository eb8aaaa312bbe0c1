#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_call.h"
#include "game/common/instance.h"

#include <string>
#include <vector>

namespace ff {

class Object;
class ScrollView;
class Text;
class UiRect;

/// The menu's level list: which levels are open, one level button per level three to a row, the fruit bank
/// and the star total on screen. It sells levels against the bank, scrolls to the row of the level chosen
/// last, hands a chosen level to the skin panel, and starts levels: by name, by the continue rule, or the
/// one chosen before the skin panel. Level n is the scene at position n, named "Level n".
class LevelManager : public Component {
public:
    static constexpr int Columns = 3;

    static void Describe(Schema<LevelManager>& schema);
    static Ref<LevelManager>& instance() { return ClassInstance<LevelManager>::Get(); }
    static std::string UnlockedKey(int levelIndex);

    /// Starts a level by its scene name, "Level " and its number.
    void LoadLevel(const std::string& sceneName);
    /// Starts the level before the first locked one: the last level when all are open, level 1 when none is.
    void LoadContinueGame();
    /// Pays `price` fruits from the bank; false, with the refusal sound, when the bank is short.
    bool HasEnoughFruits(int price);
    /// Pays for level `levelIndex` and opens it for good at once, in memory and in the saved records, so
    /// that nothing that happens before its button's lock animation ends can lose it or charge it twice.
    /// False when the bank is short.
    bool BuyLevel(int levelIndex, int price);
    /// Opens a level and rebuilds the list.
    void UnlockLevel(int levelIndex);
    /// Records the chosen level and opens the skin panel, whose first button then starts it.
    void LoadSkinSelection(int levelIndex);
    void OpenLevelSelection();
    void LoadSelectedLevel();
    void ScrollToLastLevelOpen();
    void UpdateBankText();
    void CollectPuzzlePiece(int levelIndex);
    int GetPuzzlePieceNumber(int levelIndex) const;
    void SaveLastPlayedLevel(int levelIndex);

    /// Levels in the scene list: positions 1.. named "Level 1", "Level 2", ...
    int LevelCount() const;
    bool IsLevelOpen(int levelIndex) const;
    /// The vertical scroll position last set, 1 at the top (level 1) to 0 at the bottom.
    float ScrollPosition() const { return scrollPosition; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update(float dt) override;

    TemplateRef levelButtonPrefab;
    Ref<UiRect> levelButtonParent;
    std::vector<bool> levelOpen; // entry n: level n is open; entry 0 is not read
    std::vector<std::string> levelNames;
    std::vector<int> requiredFruits;
    std::vector<int> puzzlePieceNumbers;
    Ref<Text> bankText;
    Ref<ScrollView> scrollRect;
    Ref<Text> totalStarsText;
    int totalLevels = 30;
    Ref<Object> skinSelectionScreen;
    Ref<Object> levelSelectionScreen;
    /// What switches the menu to its skin panel; without one the skin panel is simply shown.
    std::vector<UiCall> openSkinSelection;
    Vec2 buttonCell{560, 400}; // layout units a button takes in the grid, gaps included
    float listPadding = 24;    // layout units above the first row and below the last
    int selectedLevelIndex = 0;

private:
    void BuildButtons();
    void ShowStarTotal();
    void PlaySfx(int index);
    /// Moves the list's content to a vertical position, 1 at the top.
    void ApplyScroll(float position);

    bool isCopy = false;
    float scrollPosition = 1;
    bool scrollPending = false; // set while the list is hidden and cannot be measured
};

} // namespace ff
