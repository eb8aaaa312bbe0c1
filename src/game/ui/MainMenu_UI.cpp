/*
 * Drives the menu's panels from two static tables: one gives a panel's object, group, rect and
 * slide directions, the other the elements that spring up inside it. SwitchMenuTo slides the shown
 * panel out; when that slide completes, ShowAndFadeIn hides the children, activates the target and
 * passes it to FadeIn and PopIn. Start applies the saved upgrades, picks the first panel and marks
 * the chosen difficulty. Describe registers its fields from the same tables, so a new panel or
 * element belongs there first.
 */
#include "game/ui/MainMenu_UI.h"

#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/store.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/GoatManager.h"
#include "game/core/PlayerManager.h"
#include "game/ui/InGame_UI.h"
#include "game/ui/PanelSlide.h"
#include "game/ui/VolumeController_UI.h"
#include "game/upgrades/Upgrades.h"

#include <array>

namespace ff {

namespace {
constexpr float OffScreen = 1000; // layout units a panel slides from or to
constexpr Vec2 Below{0, -OffScreen};
constexpr Vec2 Right{OffScreen, 0};
constexpr float PuzzleDelayStart = 0.5f; // units of delayBetweenPops: puzzle N pops at this + N/10
constexpr float PuzzleDelayStep = 0.1f;
} // namespace

// One row of the panel table. It holds member pointers, not objects, so a single static table
// serves any menu instance. `missing` is the warning FadeOut logs when the group or the rect is
// unset.
struct MainMenu_UI::PanelLayout {
    Ref<Object> MainMenu_UI::*object;
    Ref<CanvasGroup> MainMenu_UI::*group;
    Ref<UiRect> MainMenu_UI::*rect;
    Vec2 enterFrom, leaveTo;
    const char* missing;
};

// One row both registers an element, under `name`, and times its pop, so the schema and the
// animation can't drift apart.
struct MainMenu_UI::PopEntry {
    PanelId panel;
    const char* name;
    Ref<UiRect> MainMenu_UI::*element;
    float delay; // units of delayBetweenPops
};

// The id indexes the array directly, so the rows must stand in the order of PanelId; a row out of
// place would animate the wrong panel. A panel usually leaves the way it came, but Goals comes in
// from Below and leaves to the Right.
const MainMenu_UI::PanelLayout& MainMenu_UI::Layout(PanelId id) {
    using M = MainMenu_UI;
    static const std::array<PanelLayout, PanelCount> layouts{{
        {&M::mainMenuUI, &M::mainMenuUICanvasGroup, &M::mainMenuUIRectTransform, Below, Below,
         "Main Menu UI is null."},
        {&M::settingsUI, &M::settingsUICanvasGroup, &M::settingsUIRectTransform, Right, Right,
         "Settings UI is null."},
        {&M::levelSectionUI, &M::levelSelectUICanvasGroup, &M::levelSelectUIRectTransform, Below, Below,
         "Level Select UI is null."},
        {&M::skinSelectionUI, &M::skinSelectionUICanvasGroup, &M::skinSelectionUIRectTransform, Below, Below,
         "Skin Selection UI is null."},
        {&M::achievementsUI, &M::achievementsUICanvasGroup, &M::achievementsUIRectTransform, Below, Below,
         "Achievements UI is null."},
        {&M::goatsUI, &M::goatsUICanvasGroup, &M::goatsUIRectTransform, Below, Below, "Goats UI is null."},
        {&M::goalsUI, &M::goalsUICanvasGroup, &M::goalsUIRectTransform, Below, Right, "Goals UI is null."},
    }};
    return layouts[id];
}

// PopIn picks rows by their panel id and waits by their delay, so a row's position in the list
// doesn't change when its element pops. Rows of one panel with equal delays pop together, as
// textTransformMM and button1TransformMM do.
const std::vector<MainMenu_UI::PopEntry>& MainMenu_UI::Pops() {
    using M = MainMenu_UI;
    static const std::vector<PopEntry> pops{
        {Main, "mainImageMM", &M::mainImageMM, 0},
        {Main, "textTransformMM", &M::textTransformMM, 1},
        {Main, "button1TransformMM", &M::button1TransformMM, 1},
        {Main, "button2TransformMM", &M::button2TransformMM, 1.5f},
        {Main, "button3TransformMM", &M::button3TransformMM, 2},
        {LevelSelect, "backButtonTransformLS", &M::backButtonTransformLS, 1},
        {LevelSelect, "veiwportTransfrom", &M::veiwportTransfrom, 1},
        {LevelSelect, "bankTransfromLS", &M::bankTransfromLS, 1},
        {LevelSelect, "goatButtonTransformLS", &M::goatButtonTransformLS, 1.4f},
        {LevelSelect, "achievmentButtonTransformLS", &M::achievmentButtonTransformLS, 1.8f},
        {LevelSelect, "goalsButtonTransformLS", &M::goalsButtonTransformLS, 2.2f},
        {LevelSelect, "settingsButtonTransformLS", &M::settingsButtonTransformLS, 2.2f},
        {Settings, "BGMTransform", &M::BGMTransform, 1.5f},
        {Settings, "SFXTransform", &M::SFXTransform, 1.6f},
        {Settings, "joystickTransform", &M::joystickTransform, 1.7f},
        {Settings, "cameraSlideTransform", &M::cameraSlideTransform, 1.8f},
        {Settings, "performanceTransform", &M::performanceTransform, 1.9f},
        {Settings, "settingsBackButtonTransform", &M::settingsBackButtonTransform, 2},
        {SkinSelection, "backButtonTransformSkin", &M::backButtonTransformSkin, 1},
        {SkinSelection, "buyButtonTransform", &M::buyButtonTransform, 1},
        {SkinSelection, "skinDisplayTransform", &M::skinDisplayTransform, 1.5f},
        {SkinSelection, "nextButtonTransform", &M::nextButtonTransform, 1.7f},
        {SkinSelection, "prevButtonTransform", &M::prevButtonTransform, 1.7f},
        {SkinSelection, "statsDisplayTransform", &M::statsDisplayTransform, 1.9f},
        {SkinSelection, "upgradeDisplayTransform", &M::upgradeDisplayTransform, 1.9f},
        {SkinSelection, "upgradeLockDisplayTransform", &M::upgradeLockDisplayTransform, 1.9f},
        {SkinSelection, "bankTransformSkin", &M::bankTransformSkin, 2.1f},
        {SkinSelection, "starTransformSkin", &M::starTransformSkin, 2.1f},
        {Achievements, "backButtonAchievements", &M::backButtonAchievements, 0.5f},
        {Achievements, "puzzleBoard", &M::puzzleBoard, 0.5f},
        {Goats, "backButtonGoats", &M::backButtonGoats, 1},
        {Goats, "goat1", &M::goat1, 1.4f},
        {Goats, "goat2", &M::goat2, 1.6f},
        {Goats, "goat3", &M::goat3, 1.6f},
        {Goats, "goat4", &M::goat4, 1.9f},
        {Goats, "goat5", &M::goat5, 1.9f},
        {Goats, "goat6", &M::goat6, 2.2f},
        {Goats, "goat7", &M::goat7, 2.2f},
        {Goals, "backButtonGoals", &M::backButtonGoals, 1},
        {Goals, "stack1", &M::stack1, 2},
        {Goals, "stack2", &M::stack2, 1.5f},
        {Goals, "stack3", &M::stack3, 2},
    };
    return pops;
}

void MainMenu_UI::Describe(Schema<MainMenu_UI>& schema) {
    // Indexed by PanelId like the rows of Layout, so both arrays must keep the same order. A
    // swapped row here would bind a field name to another panel's member.
    static const std::array<std::array<const char*, 3>, PanelCount> names{{
        {"mainMenuUI", "mainMenuUICanvasGroup", "mainMenuUIRectTransform"},
        {"settingsUI", "settingsUICanvasGroup", "settingsUIRectTransform"},
        {"levelSectionUI", "levelSelectUICanvasGroup", "levelSelectUIRectTransform"},
        {"skinSelectionUI", "skinSelectionUICanvasGroup", "skinSelectionUIRectTransform"},
        {"achievementsUI", "achievementsUICanvasGroup", "achievementsUIRectTransform"},
        {"goatsUI", "goatsUICanvasGroup", "goatsUIRectTransform"},
        {"goalsUI", "goalsUICanvasGroup", "goalsUIRectTransform"},
    }};
    for (int id = 0; id < PanelCount; ++id) {
        const PanelLayout& panel = Layout(static_cast<PanelId>(id));
        schema.Field(names[id][0], panel.object)
            .Field(names[id][1], panel.group)
            .Field(names[id][2], panel.rect);
    }
    for (const PopEntry& pop : Pops()) schema.Field(pop.name, pop.element);
    // The operation called "SwitchMenuTo" is bound to SwitchMenuToNamed, which takes a panel's
    // name and looks the object up. The overload-like SwitchMenuTo that takes an Object is not
    // registered here.
    schema.Field("volumeContoller", &MainMenu_UI::volumeContoller)
        .Field("fadeTime", &MainMenu_UI::fadeTime)
        .Field("popDuration", &MainMenu_UI::popDuration)
        .Field("delayBetweenPops", &MainMenu_UI::delayBetweenPops)
        .Field("puzzles", &MainMenu_UI::puzzles)
        .Field("beforeLevelList", &MainMenu_UI::beforeLevelList)
        .Field("difficultyButtons", &MainMenu_UI::difficultyButtons)
        .Field("chosenSprite", &MainMenu_UI::chosenSprite)
        .Field("otherSprite", &MainMenu_UI::otherSprite)
        .Operation("SwitchMenuTo", &MainMenu_UI::SwitchMenuToNamed)
        .Operation("ExitGame", &MainMenu_UI::ExitGame)
        .Operation("SetGameDifficulty", &MainMenu_UI::SetGameDifficulty)
        .Operation("ResetAllSavedData", &MainMenu_UI::ResetAllSavedData)
        .Operation("FadeInMainMenuUI", &MainMenu_UI::FadeInMainMenuUI)
        .Operation("FadeInSettingsUI", &MainMenu_UI::FadeInSettingsUI)
        .Operation("FadeInLevelSelectUI", &MainMenu_UI::FadeInLevelSelectUI)
        .Operation("FadeInSkinSelectionUI", &MainMenu_UI::FadeInSkinSelectionUI)
        .Operation("FadeInAchievmentsUI", &MainMenu_UI::FadeInAchievmentsUI)
        .Operation("FadeInGoatsUI", &MainMenu_UI::FadeInGoatsUI)
        .Operation("FadeInGoalsUI", &MainMenu_UI::FadeInGoalsUI)
        .Operation("MainMenuAnimations", &MainMenu_UI::MainMenuAnimations)
        .Operation("SettingsAnimations", &MainMenu_UI::SettingsAnimations)
        .Operation("LevelSelectAnimations", &MainMenu_UI::LevelSelectAnimations)
        .Operation("SkinSelectionAnimations", &MainMenu_UI::SkinSelectionAnimations)
        .Operation("AchievementsAnimations", &MainMenu_UI::AchievementsAnimations)
        .Operation("GoatsAnimations", &MainMenu_UI::GoatsAnimations)
        .Operation("GoalsAnimation", &MainMenu_UI::GoalsAnimation);
}

// Null when the panel's Ref is empty, so callers check before use. The inner parentheses are
// needed: without them .Get() would apply to the member pointer and not to the Ref it selects.
Object* MainMenu_UI::Panel(PanelId id) const { return (this->*Layout(id).object).Get(); }

void MainMenu_UI::Start() {
    ApplySavedUpgrades();
    for (auto& volume : volumeContoller)
        if (VolumeController_UI* controller = volume.Get()) controller->SetupVolumeSlider();
    // The flag asks for one opening on the level list. It belongs to InGame_UI and not to this
    // menu, so it is cleared once used; otherwise the next menu would open on the list as well.
    if (InGame_UI::shouldShowLevelSelection()) {
        ShowLevelSelectionUI();
        InGame_UI::shouldShowLevelSelection() = false;
    } else {
        ShowMainMenuUI();
    }
    ShowDifficulty();
}

// A toggle hands its saved choice to the player manager only once its panel is first shown, so a game started
// again would play without the upgrade chosen before until the panel was opened. The menu hands them all over
// as it opens, from the same records the toggles read.
void MainMenu_UI::ApplySavedUpgrades() {
    PlayerManager* manager = PlayerManager::instance().Get();
    if (!manager) return;
    const Store& store = GetWorld().GetStore();
    for (Upgrades* toggle : GetWorld().FindAllByType<Upgrades>(true))
        manager->ToggleUpgrade(toggle->upgradeName, store.GetInt(toggle->upgradeName, 0) == 1);
}

// Shows the panel at once, without the slide and pops of a switch, and touches no panel but these
// two.
void MainMenu_UI::ShowMainMenuUI() {
    if (Object* panel = Panel(Main)) panel->SetActive(true);
    if (Object* panel = Panel(LevelSelect)) panel->SetActive(false);
}

void MainMenu_UI::ShowLevelSelectionUI() {
    if (Object* panel = Panel(Main)) panel->SetActive(false);
    if (Object* panel = Panel(LevelSelect)) panel->SetActive(true);
}

// The first active child counts as the shown panel, so if several are active their order decides.
// Null means that no child is active.
Object* MainMenu_UI::ShownPanel() const {
    for (Object* child : GetObject().Children())
        if (child->ActiveSelf()) return child;
    return nullptr;
}

// An unknown name only logs a warning, and the panel on screen stays as it is.
void MainMenu_UI::SwitchMenuToNamed(const std::string& panelName) {
    Object* target = GetObject().Find(panelName);
    if (!target) {
        log::Warning("The menu has no panel '{}'", panelName);
        return;
    }
    SwitchMenuTo(target);
}

void MainMenu_UI::SwitchMenuTo(Object* uiMenu) {
    Object* current = ShownPanel();
    // With no child active, the main panel stands in as the one to leave.
    if (!current) current = Panel(Main);
    // With neither an active child nor a main panel there is nothing to slide out, so the target
    // comes in at once and without the confirm sound.
    if (!current) {
        ShowAndFadeIn(uiMenu);
        return;
    }
    // The callback runs when the slide has ended, after this call has returned, so it holds Refs
    // and not raw pointers. A target gone by then arrives as null, which ShowAndFadeIn accepts.
    Ref<Object> target = uiMenu;
    Ref<MainMenu_UI> self = this;
    for (int id = 0; id < PanelCount; ++id) {
        // The shown object is matched against the table to find its slide settings. Only a panel
        // with a row in Layout can be left this way.
        if (current != Panel(static_cast<PanelId>(id))) continue;
        FadeOut(static_cast<PanelId>(id), [self, target] {
            if (MainMenu_UI* menu = self.Get()) menu->ShowAndFadeIn(target.Get());
        });
        if (AudioManager* audio = AudioManager::instance().Get()) audio->PlaySFX(Sfx::Confirm);
        return;
    }
}

// Hiding the children before activating the target leaves one panel active, which is what
// ShownPanel relies on at the next switch. A null target leaves them all hidden.
void MainMenu_UI::ShowAndFadeIn(Object* uiMenu) {
    for (Object* child : GetObject().Children()) child->SetActive(false);
    if (!uiMenu) return;
    uiMenu->SetActive(true);
    for (int id = 0; id < PanelCount; ++id) {
        if (uiMenu != Panel(static_cast<PanelId>(id))) continue;
        // These calls run once the level panel is active but before its slide and pops begin, so
        // whatever they set up is there when the panel comes in.
        if (id == LevelSelect) CallAll(GetWorld(), beforeLevelList);
        FadeIn(static_cast<PanelId>(id));
        return;
    }
}

// The slide needs both the group and the rect; if either is unset the panel simply appears, and
// its elements still pop. Pops start together with the slide, so their delays count from the same
// moment.
void MainMenu_UI::FadeIn(PanelId id) {
    const PanelLayout& panel = Layout(id);
    CanvasGroup* group = (this->*panel.group).Get();
    UiRect* rect = (this->*panel.rect).Get();
    if (group && rect) PanelSlide::In(GetWorld(), *group, *rect, panel.enterFrom, fadeTime);
    PopIn(id);
}

// Taking the panel out afresh drops the switch that an earlier press started: the latest press wins.
void MainMenu_UI::FadeOut(PanelId id, std::function<void()> onComplete) {
    const PanelLayout& panel = Layout(id);
    CanvasGroup* group = (this->*panel.group).Get();
    UiRect* rect = (this->*panel.rect).Get();
    // Returning here drops onComplete without running it, so a switch from a panel with an unset
    // group or rect goes no further than the warning.
    if (!group || !rect) {
        log::Warning("{}", panel.missing);
        return;
    }
    PanelSlide::Out(GetWorld(), *group, *rect, panel.leaveTo, fadeTime, std::move(onComplete));
}

// Gathers the panel's elements with their delays, then shrinks each one to nothing and springs it
// up to full size.
void MainMenu_UI::PopIn(PanelId id) {
    auto& tweens = *GetWorld().FindSystem<TweenSystem>();
    std::vector<std::pair<UiRect*, float>> elements;
    for (const PopEntry& pop : Pops())
        if (pop.panel == id) elements.emplace_back((this->*pop.element).Get(), pop.delay);
    // Puzzles come from a list and not from Pops, so their delays are worked out here. n counts
    // from 1: the first waits 0.5 + 0.1 = 0.6 units, the tenth 0.5 + 1.0 = 1.5.
    if (id == Achievements)
        for (size_t n = 1; n <= puzzles.size(); ++n)
            elements.emplace_back(puzzles[n - 1].Get(), PuzzleDelayStart + PuzzleDelayStep * float(n));
    for (auto& [element, delay] : elements) {
        // An unset Ref was gathered as null; it is skipped and doesn't shift the timing of the
        // others.
        if (!element) continue;
        // An element caught half-popped by an earlier switch starts again from nothing, so it always ends
        // at full size.
        tweens.Kill(element->GetObject().SlotHandle());
        // Set to zero now and not when the delay ends, or the element would stand at full size
        // while it waits and then vanish.
        element->GetObject().SetLocalScale({0, 0});
        // The table's delay is a multiple, not seconds: 1.5 with a delayBetweenPops of 0.2 waits
        // 0.3 seconds. OutBack carries the scale a little past 1 before it settles there.
        tweens.Scale(element->GetObject(), 1, popDuration)
            .Delay(delay * delayBetweenPops)
            .SetEase(Ease::OutBack);
    }
}

void MainMenu_UI::ExitGame() {
    GetWorld().RequestQuit();
    log::Info("quit Game");
}

void MainMenu_UI::SetGameDifficulty(int i) {
    if (GameManager* game = GameManager::instance().Get()) {
        game->difficulty = i;
        // The road through the skin panel starts a level without storing it, so the choice is kept here.
        game->SaveGameDifficulty();
        GetWorld().GetStore().Save();
    }
    // Runs without a GameManager too, in which case the first button is marked.
    ShowDifficulty();
}

void MainMenu_UI::ShowDifficulty() {
    GameManager* game = GameManager::instance().Get();
    int chosen = game ? game->difficulty : 0;
    // Difficulty 0 (never chosen) plays as easy.
    if (chosen < 1) chosen = 1;
    // Button i stands for difficulty i + 1, so difficulty 2 gives chosenSprite to the button at
    // index 1 and otherSprite to the rest. A difficulty beyond the list leaves no button marked.
    for (size_t i = 0; i < difficultyButtons.size(); ++i)
        if (Image* image = difficultyButtons[i].Get())
            image->sprite = static_cast<int>(i) + 1 == chosen ? chosenSprite : otherSprite;
}

void MainMenu_UI::ResetAllSavedData() {
    Store& store = GetWorld().GetStore();
    // The wipe has to come before LoadGoats, so that the goats reload their flags from the emptied
    // store.
    store.DeleteAll();
    store.Save();
    // The goats' rescued flags would otherwise stop a goat rescued again from being written again.
    if (GoatManager* goats = GoatManager::instance().Get()) goats->LoadGoats();
    log::Info("All saved data has been reset.");
}

} // namespace ff
