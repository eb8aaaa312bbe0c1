/*
 * Runs the level's interface: it shows one panel at a time, keeps the timer, fruit and health
 * labels current, and handles pausing, touch jumping and leaving the level. SwitchUI is the centre
 * of it, as start, pause and death all go through it. Update compares the player manager's counts
 * with those of the previous frame to decide when a label animates. The buttons that leave a level
 * bank the pending fruits before they ask for a scene, and destruction banks them as well.
 */
#include "game/ui/InGame_UI.h"

#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/store.h"
#include "engine/input/world_input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerControls.h"
#include "game/spawners/TimeSpawner.h"
#include "game/ui/Joystick.h"
#include "game/ui/JumpButton_UI.h"
#include "game/ui/PanelSlide.h"

#include <fmt/format.h>

namespace ff {

namespace {
constexpr const char* MenuScene = "MainMenu";
constexpr Vec2 PanelBelow{0, -500}; // layout units: where a panel slides in from
constexpr Vec2 PanelAbove{0, 500};  // and where it slides out to
constexpr float PulseScale = 1.2f;
constexpr float PulseTime = 0.2f;  // seconds each way
constexpr float ShakeTime = 0.3f;  // seconds
constexpr float ShakeStrength = 5; // layout units
constexpr float Shakes = 10;       // over the whole shake
const Colour White{1, 1, 1, 1};
const Colour Green{0, 1, 0, 1};
const Colour Red{1, 0, 0, 1};
} // namespace

// The jump operations are also called by name from the strings in AssignPlayerControlls, so
// renaming one here means changing it there.
void InGame_UI::Describe(Schema<InGame_UI>& schema) {
    DescribeCountdowns(schema);
    schema.Field("inGameUI", &InGame_UI::inGameUI)
        .Field("pauseUI", &InGame_UI::pauseUI)
        .Field("endLevelUI", &InGame_UI::endLevelUI)
        .Field("gameOverUI", &InGame_UI::gameOverUI)
        .Field("inGameUICanvasGroup", &InGame_UI::inGameUICanvasGroup)
        .Field("pauseUICanvasGroup", &InGame_UI::pauseUICanvasGroup)
        .Field("endLevelUICanvasGroup", &InGame_UI::endLevelUICanvasGroup)
        .Field("gameOverUICanvasGroup", &InGame_UI::gameOverUICanvasGroup)
        .Field("inGameUIRectTransform", &InGame_UI::inGameUIRectTransform)
        .Field("pauseUIRectTransform", &InGame_UI::pauseUIRectTransform)
        .Field("endLevelUIRectTransform", &InGame_UI::endLevelUIRectTransform)
        .Field("gameOverUIRectTransform", &InGame_UI::gameOverUIRectTransform)
        .Field("fadeTime", &InGame_UI::fadeTime)
        .Field("joystick", &InGame_UI::joystick)
        .Field("jumpButton", &InGame_UI::jumpButton)
        .Field("crunchButton", &InGame_UI::crunchButton)
        .Field("healthText", &InGame_UI::healthText)
        .Field("timerText", &InGame_UI::timerText)
        .Field("currentFruitAmount", &InGame_UI::currentFruitAmount)
        .Field("totalFruitAmount", &InGame_UI::totalFruitAmount)
        .Field("puzzlePieceAnimation", &InGame_UI::puzzlePieceAnimation)
        .Field("puzzlePieceAnimationEnd", &InGame_UI::puzzlePieceAnimationEnd)
        .Field("hiddenCoin", &InGame_UI::hiddenCoin)
        .Field("hiddenCoinEndLevel", &InGame_UI::hiddenCoinEndLevel)
        .Operation("ReloadCurrentLevel", &InGame_UI::ReloadCurrentLevel)
        .Operation("LoadMainMenu", &InGame_UI::LoadMainMenu)
        .Operation("LoadLevelSelect", &InGame_UI::LoadLevelSelect)
        .Operation("PauseButton", &InGame_UI::PauseButton)
        .Operation("OnJumpButtonDown", &InGame_UI::OnJumpButtonDown)
        .Operation("OnJumpButtonUp", &InGame_UI::OnJumpButtonUp)
        .Operation("ShowPuzzlePieceCollected", &InGame_UI::ShowPuzzlePieceCollected)
        .Operation("ShowHiddenCoinCollected", &InGame_UI::ShowHiddenCoinCollected)
        .Operation("FadeOutInGameUI", &InGame_UI::FadeOutInGameUI)
        .Operation("FadeOutPauseUI", &InGame_UI::FadeOutPauseUI)
        .Operation("FadeOutEndeLevelUI", &InGame_UI::FadeOutEndeLevelUI)
        .Operation("FadeOutGameOverUI", &InGame_UI::FadeOutGameOverUI);
    DescribeResults(schema);
}

// A function-local static belongs to no instance, so the value set by LoadLevelSelect is still
// there after this object has gone with its scene.
bool& InGame_UI::shouldShowLevelSelection() {
    static bool value = false;
    return value;
}

InGame_UI::InGame_UI() = default;
// Defined here because destroying `controls` needs the full PlayerControls type, which this file
// includes.
InGame_UI::~InGame_UI() = default;

void InGame_UI::Awake() {
    if (PlayerManager* manager = PlayerManager::instance().Get()) manager->inGameUI = this;
    // The first instance keeps the shared slot, whereas the player manager is pointed at the
    // latest one to wake.
    if (!Instance()) Instance() = this;
    // The world must have a WorldInput system, since the result is dereferenced unchecked.
    // OnEnable in turn relies on `controls` being set.
    controls = std::make_unique<PlayerControls>(*GetWorld().FindSystem<WorldInput>());
}

void InGame_UI::OnEnable() {
    controls->Enable();
    // The returned handle is kept because OnDisable needs it to remove this same callback.
    pauseSubscription = controls->UI.Pause.performed.Add([this](Action&) { CheckIfNotPaused(); });
}

void InGame_UI::OnDisable() {
    // OnDestroy drops the controls, so a disable that comes after it has nothing to undo.
    if (!controls) return;
    controls->UI.Pause.performed.Remove(pauseSubscription);
    pauseSubscription = 0;
    controls->Disable();
}

void InGame_UI::OnDestroy() {
    controls.reset();
    // Leaving the level or quitting during the results sequence still banks the run's fruits.
    BankPendingFruits();
}

void InGame_UI::Start() {
    // Set before UpdateTotalFruits, which builds its store key from this number.
    GameManager::instance()->levelNumber = GetWorld().ScenePosition();
    // A restart from the pause panel asks for the scene while the scale is 0, and this gets time
    // running again.
    GetWorld().SetTimeScale(1);
    UpdateTotalFruits();
    SwitchUI(inGameUI.Get(), 0);
    // Collected once for FadeInGameOverUI; spawners created later are not in the list.
    for (TimeSpawner* spawner : GetWorld().FindAllByType<TimeSpawner>()) spawners.push_back(spawner);
}

void InGame_UI::Update(float /*dt*/) { UpdateInGameInfo(); }

void InGame_UI::UpdateTotalFruits() {
    int level = GameManager::instance()->levelNumber;
    // Level 3 reads "Level3TotalFruits"; with no stored value the label shows "/0".
    int total = GetWorld().GetStore().GetInt(fmt::format("Level{}TotalFruits", level), 0);
    if (Text* text = totalFruitAmount.Get()) text->SetText(fmt::format("/{}", total));
}

// Needs both the game manager and the player manager to exist. Each previous amount is updated
// only after its comparison, otherwise no change would ever be seen.
void InGame_UI::UpdateInGameInfo() {
    if (Text* text = timerText.Get()) text->SetText(GameManager::FormatTime(GameManager::instance()->timer));
    PlayerManager& manager = *PlayerManager::instance();
    int fruits = manager.fruits;
    // Only a gain pulses: going from 4 to 5 animates, while a drop from 5 to 0 just rewrites the
    // number.
    if (fruits > previousFruitAmount) {
        AnimateFruitTextUpdate(fruits);
    } else if (Text* text = currentFruitAmount.Get()) {
        text->SetText(std::to_string(fruits));
    }
    previousFruitAmount = fruits;
    int health = manager.Health();
    // Health animates on a change in either direction, and the flag tells a gain from a loss.
    if (health != previousHealthAmount) AnimateHealthTextUpdate(health, health > previousHealthAmount);
    previousHealthAmount = health;
}

void InGame_UI::AnimateFruitTextUpdate(int fruitCount) {
    Text* text = currentFruitAmount.Get();
    if (!text) return;
    text->SetText(std::to_string(fruitCount));
    auto& tweens = *GetWorld().FindSystem<TweenSystem>();
    Object* label = &text->GetObject();
    // Grows to 1.2 times the size and, once that is done, shrinks back to 1, so a pulse lasts 0.4
    // seconds.
    tweens.Scale(*label, PulseScale, PulseTime).OnComplete([&tweens, label] {
        tweens.Scale(*label, 1, PulseTime);
    });
}

void InGame_UI::AnimateHealthTextUpdate(int healthValue, bool isIncreasing) {
    Text* text = healthText.Get();
    if (!text) return;
    text->SetText(std::to_string(healthValue));
    auto& tweens = *GetWorld().FindSystem<TweenSystem>();
    Object* label = &text->GetObject();
    if (isIncreasing) {
        tweens.Scale(*label, PulseScale, PulseTime).OnComplete([&tweens, label] {
            tweens.Scale(*label, 1, PulseTime);
        });
    } else {
        // The last argument is a rate, so the count is divided by the time: 10 shakes over 0.3
        // seconds is about 33 a second.
        tweens.Shake(*label, ShakeTime, Vec2(ShakeStrength, ShakeStrength), Shakes / ShakeTime);
    }
    Ref<Text> ref = text;
    // Shared by both halves of the flash: to green or red first, then back to white, 0.2 seconds
    // each.
    auto tint = [ref](Colour to, float seconds, TweenSystem& system) {
        return system.To<Colour>(
            ref.Get()->SlotHandle(), [ref] { return ref.Get() ? ref.Get()->colour : White; },
            [ref](Colour c) {
                if (Text* t = ref.Get()) t->SetColour(c);
            },
            to, seconds);
    };
    tint(isIncreasing ? Green : Red, PulseTime, tweens).OnComplete([tint, &tweens] {
        tint(White, PulseTime, tweens);
    });
}

// Shows `uiMenu` alone among this object's children; null hides them all. The star count matters
// only for the end-level panel.
void InGame_UI::SwitchUI(Object* uiMenu, int starsEarned) {
    // Every switch clears this, which is why OnDeath sets it after calling here.
    gameOverShown = false;
    // Runs before the touch controls are set, since it would switch off any of them that are
    // direct children.
    for (Object* child : GetObject().Children()) child->SetActive(false);
    if (uiMenu) uiMenu->SetActive(true);
    if (uiMenu && uiMenu == inGameUI.Get()) {
        SetTouchControlsActive(true);
        FadeInInGameUI();
        // Returning here keeps the confirm sound for the pause, end-level and game-over panels.
        return;
    }
    SetTouchControlsActive(false);
    if (!uiMenu) return;
    if (uiMenu == pauseUI.Get()) {
        FadeInPauseUI();
    } else if (uiMenu == endLevelUI.Get()) {
        FadeInEndLevelUI(starsEarned);
    } else if (uiMenu == gameOverUI.Get()) {
        FadeInGameOverUI();
    } else {
        // An object that is none of the four panels is still shown, but without animation or
        // sound.
        return;
    }
    if (AudioManager* audio = AudioManager::instance().Get()) audio->PlaySFX(Sfx::Confirm);
}

void InGame_UI::SetTouchControlsActive(bool active) {
    if (Joystick* stick = joystick.Get()) stick->GetObject().SetActive(active);
    if (Object* button = jumpButton.Get()) button->SetActive(active);
    if (Object* button = crunchButton.Get()) button->SetActive(active);
}

// Tests each panel's own active flag, in this order, and gives null when none is on.
Object* InGame_UI::ShownPanel() const {
    for (Object* panel : {inGameUI.Get(), pauseUI.Get(), endLevelUI.Get(), gameOverUI.Get()})
        if (panel && panel->ActiveSelf()) return panel;
    return nullptr;
}

// Unlike FadeOut, it skips a missing group or rectangle without logging.
void InGame_UI::FadeIn(CanvasGroup* group, UiRect* rect) {
    if (group && rect) PanelSlide::In(GetWorld(), *group, *rect, PanelBelow, fadeTime);
}

void InGame_UI::FadeOut(CanvasGroup* group, UiRect* rect, const char* missing) {
    if (!group || !rect) {
        log::Warning("{}", missing);
        return;
    }
    PanelSlide::Out(GetWorld(), *group, *rect, PanelAbove, fadeTime);
}

void InGame_UI::FadeInInGameUI() { FadeIn(inGameUICanvasGroup.Get(), inGameUIRectTransform.Get()); }

void InGame_UI::FadeInPauseUI() {
    // Game time stands still while paused, so this panel shows at once.
    if (CanvasGroup* group = pauseUICanvasGroup.Get()) group->alpha = 1;
    // Puts the panel in its resting place directly, in case an earlier slide left it off centre.
    if (UiRect* rect = pauseUIRectTransform.Get()) rect->anchoredPosition = {0, 0};
}

void InGame_UI::FadeInEndLevelUI(int starsEarned) {
    FadeIn(endLevelUICanvasGroup.Get(), endLevelUIRectTransform.Get());
    EndLevelAnimations(starsEarned);
}

void InGame_UI::FadeInGameOverUI() {
    // The spawners are held by Ref because some may have been removed since Start; those are
    // skipped.
    for (const Ref<TimeSpawner>& spawner : spawners)
        if (TimeSpawner* alive = spawner.Get()) alive->canSpawn = false;
    FadeIn(gameOverUICanvasGroup.Get(), gameOverUIRectTransform.Get());
}

void InGame_UI::FadeOutInGameUI() {
    FadeOut(inGameUICanvasGroup.Get(), inGameUIRectTransform.Get(), "InGame UI is null.");
}
void InGame_UI::FadeOutPauseUI() {
    FadeOut(pauseUICanvasGroup.Get(), pauseUIRectTransform.Get(), "Pause UI is null.");
}
void InGame_UI::FadeOutEndeLevelUI() {
    FadeOut(endLevelUICanvasGroup.Get(), endLevelUIRectTransform.Get(), "EndLevel UI is null.");
}
void InGame_UI::FadeOutGameOverUI() {
    FadeOut(gameOverUICanvasGroup.Get(), gameOverUIRectTransform.Get(), "GameOver UI is null.");
}

void InGame_UI::PauseButton() { CheckIfNotPaused(); }

// Despite its name this is a toggle: a first call sets the scale to 0 and shows the pause panel, a
// second sets it to 1 and returns to the play panel.
void InGame_UI::CheckIfNotPaused() {
    gamePaused = !gamePaused;
    GetWorld().SetTimeScale(gamePaused ? 0 : 1);
    SwitchUI(gamePaused ? pauseUI.Get() : inGameUI.Get(), 0);
}

void InGame_UI::OnDeath() {
    SwitchUI(gameOverUI.Get(), 0);
    // Must follow SwitchUI, which resets the flag.
    gameOverShown = true;
}

// Gives the player the joystick and, for touch play, wires the jump button to this object's
// operations. The joystick is handed over even when testing on a PC.
void InGame_UI::AssignPlayerControlls(Player& player) {
    player.joystick = joystick;
    if (player.testingOnPc) return;
    Object* button = jumpButton.Get();
    // A button with its own jump component jumps in every state; entries beside it would make a press in
    // the air jump twice.
    if (!button || button->Get<JumpButton_UI>()) return;
    jumpPlayer = &player;
    EventTrigger* trigger = button->Get<EventTrigger>();
    if (!trigger) trigger = &button->Add<EventTrigger>();
    // Clearing first keeps one entry per event however often a player is assigned; otherwise a
    // second assignment would make each press call twice.
    trigger->pointerDown.clear();
    trigger->pointerUp.clear();
    trigger->pointerDown.push_back(UiCall{&GetObject(), "InGame_UI.OnJumpButtonDown", ""});
    trigger->pointerUp.push_back(UiCall{&GetObject(), "InGame_UI.OnJumpButtonUp", ""});
}

void InGame_UI::OnJumpButtonDown() {
    Player* player = jumpPlayer.Get();
    // Acts only for a player in the air; one that is grounded, missing or being removed is
    // ignored.
    if (!player || player->GetObject().IsBeingRemoved() || player->isGrounded) return;
    player->OnJumpPress();
    player->OnJump();
}

void InGame_UI::OnJumpButtonUp() {
    Player* player = jumpPlayer.Get();
    if (!player || player->GetObject().IsBeingRemoved() || player->isGrounded) return;
    player->OnJumpRelease();
}

// OnDestroy calls BankPendingFruits again when the scene goes, so a second call must add nothing.
void InGame_UI::ReloadCurrentLevel() {
    BankPendingFruits();
    GetWorld().RequestScene(GetWorld().SceneName());
}

void InGame_UI::LoadMainMenu() {
    BankPendingFruits();
    // The pause panel may be open with the scale at 0, and the menu should not inherit that.
    GetWorld().SetTimeScale(1);
    GetWorld().RequestScene(MenuScene);
}

void InGame_UI::LoadLevelSelect() {
    BankPendingFruits();
    GetWorld().SetTimeScale(1);
    // Set before the scene request, so that it already holds when the menu loads.
    shouldShowLevelSelection() = true;
    GetWorld().RequestScene(MenuScene);
}

// Switches on both icons at once; either may be unset, and the log line is written regardless.
void InGame_UI::ShowPuzzlePieceCollected() {
    if (Object* icon = puzzlePieceAnimation.Get()) icon->SetActive(true);
    if (Object* icon = puzzlePieceAnimationEnd.Get()) icon->SetActive(true);
    log::Info("Puzzle Found");
}

void InGame_UI::ShowHiddenCoinCollected() {
    if (Object* icon = hiddenCoin.Get()) icon->SetActive(true);
    if (Object* icon = hiddenCoinEndLevel.Get()) icon->SetActive(true);
    log::Info("Hidden Coin Found");
}

} // namespace ff
