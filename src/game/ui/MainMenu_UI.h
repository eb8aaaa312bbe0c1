#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_call.h"

#include <functional>
#include <string>
#include <vector>

namespace ff {

class CanvasGroup;
class Image;
class UiRect;
class VolumeController_UI;

/// The menu scene's seven full-screen panels, siblings under this object, of which one shows at a time:
/// main, settings, level list, skin selection, achievements, goats and goals. A switch slides and fades the
/// shown panel out, then the new one in, and pops its elements in one after another. It also quits, sets
/// the difficulty and erases the saved records.
///
/// Every switch takes the panel on screen out afresh, so the last of several quick presses wins and a
/// panel always ends up shown.
class MainMenu_UI : public Component {
public:
    enum PanelId { Main, Settings, LevelSelect, SkinSelection, Achievements, Goats, Goals, PanelCount };

    static void Describe(Schema<MainMenu_UI>& schema);

    /// Takes the shown panel out and brings `uiMenu` in.
    void SwitchMenuTo(Object* uiMenu);
    /// The same, for buttons: the panel is named as a child of the menu object ("Settings").
    void SwitchMenuToNamed(const std::string& panelName);
    void ExitGame();
    /// Sets and stores the difficulty (1 easy, 2 normal, 3 hard).
    void SetGameDifficulty(int i);
    void ResetAllSavedData();

    void FadeInMainMenuUI() { FadeIn(Main); }
    void FadeInSettingsUI() { FadeIn(Settings); }
    void FadeInLevelSelectUI() { FadeIn(LevelSelect); }
    void FadeInSkinSelectionUI() { FadeIn(SkinSelection); }
    void FadeInAchievmentsUI() { FadeIn(Achievements); }
    void FadeInGoatsUI() { FadeIn(Goats); }
    void FadeInGoalsUI() { FadeIn(Goals); }
    void FadeOutMainMenuUI(std::function<void()> onComplete = {}) { FadeOut(Main, std::move(onComplete)); }
    void FadeOutSettingsUI(std::function<void()> onComplete = {}) {
        FadeOut(Settings, std::move(onComplete));
    }
    void FadeOutLevelSelctUI(std::function<void()> onComplete = {}) {
        FadeOut(LevelSelect, std::move(onComplete));
    }
    void FadeOutSkinSelectionUI(std::function<void()> onComplete = {}) {
        FadeOut(SkinSelection, std::move(onComplete));
    }
    void FadeOutAchievementsUI(std::function<void()> onComplete = {}) {
        FadeOut(Achievements, std::move(onComplete));
    }
    void FadeOutGoatsUI(std::function<void()> onComplete = {}) { FadeOut(Goats, std::move(onComplete)); }
    void FadeOutGoalsUI(std::function<void()> onComplete = {}) { FadeOut(Goals, std::move(onComplete)); }

    void MainMenuAnimations() { PopIn(Main); }
    void SettingsAnimations() { PopIn(Settings); }
    void LevelSelectAnimations() { PopIn(LevelSelect); }
    void SkinSelectionAnimations() { PopIn(SkinSelection); }
    void AchievementsAnimations() { PopIn(Achievements); }
    void GoatsAnimations() { PopIn(Goats); }
    void GoalsAnimation() { PopIn(Goals); }

    /// The panel on screen: the first active child of the menu object, or null.
    Object* ShownPanel() const;
    Object* Panel(PanelId id) const;

    void Start() override;

    std::vector<Ref<VolumeController_UI>> volumeContoller;
    Ref<Object> mainMenuUI, settingsUI, levelSectionUI, skinSelectionUI, achievementsUI, goatsUI, goalsUI;
    Ref<CanvasGroup> mainMenuUICanvasGroup, settingsUICanvasGroup, levelSelectUICanvasGroup,
        skinSelectionUICanvasGroup, achievementsUICanvasGroup, goatsUICanvasGroup, goalsUICanvasGroup;
    Ref<UiRect> mainMenuUIRectTransform, settingsUIRectTransform, levelSelectUIRectTransform,
        skinSelectionUIRectTransform, achievementsUIRectTransform, goatsUIRectTransform, goalsUIRectTransform;
    float fadeTime = 1;            // seconds of each panel slide and fade
    float popDuration = 0.5f;      // seconds of each pop
    float delayBetweenPops = 0.2f; // seconds: the unit of the pop delays

    // The elements that pop in, panel by panel.
    Ref<UiRect> mainImageMM, textTransformMM, button1TransformMM, button2TransformMM, button3TransformMM;
    Ref<UiRect> backButtonTransformLS, veiwportTransfrom, bankTransfromLS, goatButtonTransformLS,
        achievmentButtonTransformLS, goalsButtonTransformLS, settingsButtonTransformLS;
    Ref<UiRect> BGMTransform, SFXTransform, joystickTransform, cameraSlideTransform, performanceTransform,
        settingsBackButtonTransform;
    Ref<UiRect> backButtonTransformSkin, buyButtonTransform, skinDisplayTransform, nextButtonTransform,
        prevButtonTransform, statsDisplayTransform, upgradeDisplayTransform, upgradeLockDisplayTransform,
        bankTransformSkin, starTransformSkin;
    Ref<UiRect> backButtonAchievements, puzzleBoard;
    std::vector<Ref<UiRect>> puzzles; // puzzle1 to puzzle30
    Ref<UiRect> backButtonGoats, goat1, goat2, goat3, goat4, goat5, goat6, goat7;
    Ref<UiRect> backButtonGoals, stack1, stack2, stack3;

    /// Called just before the level list slides in: the list scrolls to the row of the last level opened.
    std::vector<UiCall> beforeLevelList;

    /// The difficulty buttons, easy to hard; the chosen one is drawn with `chosenSprite`.
    std::vector<Ref<Image>> difficultyButtons;
    std::string chosenSprite = "hud/button-orange";
    std::string otherSprite = "hud/button";

private:
    struct PanelLayout;
    struct PopEntry;
    static const PanelLayout& Layout(PanelId id);
    static const std::vector<PopEntry>& Pops();

    void ShowAndFadeIn(Object* uiMenu);
    void ShowMainMenuUI();
    /// Hands every upgrade's saved choice to the player manager.
    void ApplySavedUpgrades();
    void ShowLevelSelectionUI();
    void FadeIn(PanelId id);
    void FadeOut(PanelId id, std::function<void()> onComplete);
    void PopIn(PanelId id);
    void ShowDifficulty();
};

} // namespace ff
