#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "game/common/instance.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ff {

class CanvasGroup;
class Joystick;
class Object;
class Player;
class PlayerControls;
class Text;
class TimeSpawner;
class UiRect;

/// The level's HUD, on the level's "Canvas" object. It shows the run timer, the run's fruits against the
/// level's total and the health, and owns four full-screen panels of which one shows at a time: the in-game
/// panel (with the touch controls), the pause panel, the results screen and the game-over panel. It pauses
/// through the world's time scale and leaves the level to the menu or into the same level again.
class InGame_UI : public Component {
public:
    static void Describe(Schema<InGame_UI>& schema);
    static Ref<InGame_UI>& Instance() { return ClassInstance<InGame_UI>::Get(); }
    /// Set when the player leaves a level for the menu's level list; it lives across scene loads and the
    /// menu clears it.
    static bool& shouldShowLevelSelection();

    InGame_UI();
    ~InGame_UI() override;

    void OnDeath();
    /// Hands the on-screen stick to a new player object, and the jump button's airborne-only entries when
    /// that button has no jump component of its own.
    void AssignPlayerControlls(Player& player);
    /// The jump button's entries: they act on the player last handed over while it is in the air.
    void OnJumpButtonDown();
    void OnJumpButtonUp();
    void ReloadCurrentLevel();
    void LoadMainMenu();
    void LoadLevelSelect();
    void PauseButton();
    void ShowPuzzlePieceCollected();
    void ShowHiddenCoinCollected();

    /// Shows one panel and hides every other child of the HUD.
    void SwitchUI(Object* uiMenu, int starsEarned);
    void UpdateInGameInfo();
    /// Shows the level's fruit total as stored; the level's fruits store it once they are placed.
    void UpdateTotalFruits();

    void FadeInInGameUI();
    void FadeInPauseUI();
    void FadeInEndLevelUI(int starsEarned);
    void FadeInGameOverUI();
    void FadeOutInGameUI();
    void FadeOutPauseUI();
    void FadeOutEndeLevelUI();
    void FadeOutGameOverUI();

    bool GamePaused() const { return gamePaused; }
    /// The panel on screen, or null between panels.
    Object* ShownPanel() const;
    bool GameOverShown() const { return gameOverShown; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void Update(float dt) override;

    Ref<Object> inGameUI, pauseUI, endLevelUI, gameOverUI;
    Ref<CanvasGroup> inGameUICanvasGroup, pauseUICanvasGroup, endLevelUICanvasGroup, gameOverUICanvasGroup;
    Ref<UiRect> inGameUIRectTransform, pauseUIRectTransform, endLevelUIRectTransform, gameOverUIRectTransform;
    float fadeTime = 1; // seconds for every slide and fade of a panel
    Ref<Joystick> joystick;
    Ref<Object> jumpButton, crunchButton;
    Ref<Text> healthText, timerText, currentFruitAmount, totalFruitAmount;
    int previousFruitAmount = 0;
    int previousHealthAmount = 0;
    Ref<Object> puzzlePieceAnimation, puzzlePieceAnimationEnd;
    Ref<Object> hiddenCoin, hiddenCoinEndLevel;

    // --- Results screen (InGame_UI_Results.cpp) ---
    /// The run reached the goal: rates it, fills the results screen for level `levelIndex` with the run time
    /// `completionTime` (seconds) and opens it.
    void OnLevelFinished(float completionTime, int levelIndex);
    /// 0 to 3 stars for the run; 0, with an error, without a star manager.
    int CalculateStars(int levelIndex, float completionTime);
    /// The timed pop-in of the results screen, with the banking of the run's fruits.
    void EndLevelAnimations(int starsEarned);
    /// Fruits of a finished run not yet added to the bank, or 0.
    int PendingBankedFruits() const;
    int finishesShown = 0;
    float finishedTime = 0; // seconds, of the latest finish
    int finishedLevel = 0;

    Ref<Text> endTimerText, endBestText, endFruitsText;
    Ref<Text> threeStarRequirementsText, twoStarRequirementsText, oneStarRequirementsText;
    std::vector<Ref<Object>> starPlaceholders; // the first n show for n stars
    Ref<UiRect> runTimeTransform, bestTimeTransform, gemsTransform;
    Ref<UiRect> star1BlankTransform, star2BlankTransform, star3BlankTransform;
    Ref<UiRect> star1Transform, star2Transform, star3Transform;
    Ref<UiRect> puzzlebackTransform, puzzleAnimationTransform;
    Ref<UiRect> levelButtonBaseTransform, levelButtonTransform, mainMenuButtonTransform, retryButtonTransform;
    Ref<Object> starBonusBox, noDamageBonusBox; // kept hidden
    Ref<Object> celebration1, celebration2, celebration3;
    float popDuration = 0.5f; // seconds of each pop
    // --- end of the results screen ---

    // Switch countdowns, in InGame_UI_Countdowns.cpp.
    struct LargeCountdownUI {
        Ref<Text> largeCountdownText;
        std::string trapID;
    };
    static void DescribeCountdowns(Schema<InGame_UI>& schema);
    /// Starts the shared countdown of whole seconds afresh: a tick, a pulse and a colour from green to red.
    void ShowCountdown(float duration);
    /// Starts the minutes:seconds label of `trapID` afresh, making the label on its first use. The count is
    /// written in `colour`, the colour of the marks by its switch and jet, so that two counts running at
    /// once say which jet each is for.
    void AddTimer(const std::string& trapID, float duration, const Colour& colour = {1, 1, 1, 1});
    Ref<Text> countdownText;
    Colour startColor{0, 1, 0, 1};
    Colour endColor{1, 0, 0, 1};
    uint32_t countdownCoroutine = 0;            // the running shared countdown; 0 when none runs
    std::vector<LargeCountdownUI> countdownsUI; // the labels of the running per-trap countdowns
    std::map<std::string, uint32_t> activeCountdowns;

private:
    Routine CountdownCoroutine(float duration);
    void ResetCountdownUI();
    Routine CountdownCoroutine(std::string trapID, float duration, Ref<Text> largeCountdownText);
    Ref<Text> MakeCountdownLabel(const std::string& trapID);
    void PlaceCountdownLabels();

    void CheckIfNotPaused();
    void AnimateFruitTextUpdate(int fruitCount);
    void AnimateHealthTextUpdate(int healthValue, bool isIncreasing);
    void SetTouchControlsActive(bool active);
    void FadeIn(CanvasGroup* group, UiRect* rect);
    void FadeOut(CanvasGroup* group, UiRect* rect, const char* missing);

    // Results screen
    static void DescribeResults(Schema<InGame_UI>& schema);
    void DeactivateCelebration();
    /// Every element of the results screen shrunk to nothing, the fruit box back in the middle.
    void HideResults();
    /// The run time swells in, then shrinks back to its size.
    void PopRunTime();
    void PopEarnedStars(int starsEarned);
    void Pop(UiRect* element, float delay, int sound, std::function<void()> atStart = {},
             std::function<void()> whenDone = {});
    void ShowRunFruits();
    void CountUpBank();
    void FinishBanking();
    /// Adds the pending fruits to the bank and saves, once per finished run; false if nothing was pending.
    bool BankPendingFruits();
    /// Fruits of the run being banked; `pending` until they are in the bank.
    struct Banking {
        bool pending = false;
        bool counting = false; // the count-up has read the bank and knows the new total
        int currentFruits = 0; // the run's, read as the sequence starts
        int oldTotalFruits = 0, newTotalFruits = 0;
    } banking;

    std::unique_ptr<PlayerControls> controls;
    Ref<Player> jumpPlayer; // the player the jump button's entries act on
    int pauseSubscription = 0;
    bool gamePaused = false;
    bool gameOverShown = false;
    std::vector<Ref<TimeSpawner>> spawners; // the level's timed spawners, stopped by the game-over panel
};

} // namespace ff
