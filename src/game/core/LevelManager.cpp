/*
 * Runs the level list: which levels are open, what they cost, and how one is chosen and started.
 * The store holds the lasting state, and levelOpen mirrors its unlock flags, indexed by level
 * number. Start reads the flags, builds the buttons from them and then scrolls to the last chosen
 * level, in that order because each step uses the result of the one before. Choosing a level goes
 * through LoadSkinSelection, which remembers it until LoadSelectedLevel requests the scene;
 * LoadLevel and LoadContinueGame request a scene by name directly.
 */
#include "game/core/LevelManager.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/NewAchievements.h"
#include "game/core/PuzzleManager.h"
#include "game/core/StarManager.h"
#include "game/ui/InGame_UI.h"
#include "game/ui/LevelButton.h"
#include "game/ui/SkinSelection_UI.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ff {

namespace {
constexpr const char* BankKey = "TotalFruitsCollected";
constexpr const char* LastLevelOpenKey = "LastLevelOpen";
constexpr const char* LastPlayedKey = "LastPlayedLevel";
constexpr const char* LevelPrefix = "Level ";
constexpr const char* FirstLevelOpenKey = "Level1Unlocked"; // UnlockedKey(1), written at every start

/// The number in "Level n", or nothing for any other name.
std::optional<int> LevelNumber(const std::string& sceneName) {
    std::string_view prefix = LevelPrefix;
    if (!sceneName.starts_with(prefix)) return std::nullopt;
    int number = 0;
    const char* first = sceneName.data() + prefix.size();
    const char* last = sceneName.data() + sceneName.size();
    auto [end, error] = std::from_chars(first, last, number);
    // The whole rest of the name must be a number that fits an int: "Level 12" gives 12, while
    // "Level 2b" stops before the end and "Level " has no digits, so both give nothing.
    if (error != std::errc{} || end != last || first == last) return std::nullopt;
    return number;
}
} // namespace

void LevelManager::Describe(Schema<LevelManager>& schema) {
    schema.Field("levelButtonPrefab", &LevelManager::levelButtonPrefab)
        .Field("levelButtonParent", &LevelManager::levelButtonParent)
        .Field("levelNames", &LevelManager::levelNames)
        .Field("requiredFruits", &LevelManager::requiredFruits)
        .Field("puzzlePieceNumbers", &LevelManager::puzzlePieceNumbers)
        .Field("bankText", &LevelManager::bankText)
        .Field("scrollRect", &LevelManager::scrollRect)
        .Field("totalStarsText", &LevelManager::totalStarsText)
        .Field("totalLevels", &LevelManager::totalLevels)
        .Field("skinSelectionScreen", &LevelManager::skinSelectionScreen)
        .Field("levelSelectionScreen", &LevelManager::levelSelectionScreen)
        .Field("openSkinSelection", &LevelManager::openSkinSelection)
        .Field("buttonCell", &LevelManager::buttonCell)
        .Field("listPadding", &LevelManager::listPadding)
        .Operation("LoadLevel", &LevelManager::LoadLevel)
        .Operation("LoadContinueGame", &LevelManager::LoadContinueGame)
        .Operation("UnlockLevel", &LevelManager::UnlockLevel)
        .Operation("LoadSkinSelection", &LevelManager::LoadSkinSelection)
        .Operation("OpenLevelSelection", &LevelManager::OpenLevelSelection)
        .Operation("LoadSelectedLevel", &LevelManager::LoadSelectedLevel)
        .Operation("ScrollToLastLevelOpen", &LevelManager::ScrollToLastLevelOpen)
        .Operation("UpdateBankText", &LevelManager::UpdateBankText)
        .Operation("CollectPuzzlePiece", &LevelManager::CollectPuzzlePiece)
        .Operation("SaveLastPlayedLevel", &LevelManager::SaveLastPlayedLevel);
}

std::string LevelManager::UnlockedKey(int levelIndex) { return fmt::format("Level{}Unlocked", levelIndex); }

// Counting starts at position 1 and ends at the first name that does not match, so a list of a
// menu, "Level 1", "Level 2" and a test scene gives 2.
int LevelManager::LevelCount() const {
    const auto& scenes = GetWorld().SceneList();
    int count = 0;
    // Position n is level n; a scene after the levels (a test scene joining the list) is not one.
    while (count + 1 < static_cast<int>(scenes.size()) &&
           scenes[count + 1].name == fmt::format("{}{}", LevelPrefix, count + 1))
        ++count;
    return count;
}

// Indexed by level number, so slot 0 is never reported open. Numbers outside the array, which is
// empty until Start or UnlockLevel sizes it, count as locked.
bool LevelManager::IsLevelOpen(int levelIndex) const {
    return levelIndex >= 1 && levelIndex < static_cast<int>(levelOpen.size()) && levelOpen[levelIndex];
}

void LevelManager::Awake() {
    Ref<LevelManager>& current = instance();
    if (current && current.Get() != this) {
        // OnEnable and Start test this flag, so a second manager neither checks achievements nor
        // builds a second set of buttons.
        isCopy = true;
        GetWorld().Remove(GetObject());
        return;
    }
    current = this;
}

void LevelManager::OnEnable() {
    if (isCopy) return;
    if (StarManager::instance())
        ShowStarTotal();
    else
        log::Warning("StarManager instance not found.");
    if (NewAchievements* achievements = GetWorld().FindByType<NewAchievements>(true)) {
        achievements->CheckAllLevelsComplete();
        achievements->CheckLevelsComplete25();
        achievements->CheckLevelsComplete20();
        achievements->CheckLevelsComplete15();
        achievements->CheckLevelsComplete5();
    }
}

void LevelManager::Start() {
    if (isCopy) return;
    Store& store = GetWorld().GetStore();
    store.SetInt(FirstLevelOpenKey, 1); // level 1 is always open
    int count = LevelCount();
    // One slot more than the levels, so that a level number is its own index. The array only grows
    // here, which keeps flags that UnlockLevel may have set earlier.
    if (static_cast<int>(levelOpen.size()) < count + 1) levelOpen.resize(count + 1, false);
    for (int n = 1; n <= count; ++n)
        if (store.GetInt(UnlockedKey(n), 0) == 1) levelOpen[n] = true; // only ever set here
    BuildButtons();
    ScrollToLastLevelOpen();
}

// The totals are read again every frame, so changes made elsewhere show up without a call to this
// class. A scroll that could not be applied is also retried here until it succeeds.
void LevelManager::Update(float) {
    UpdateBankText();
    ShowStarTotal();
    if (scrollPending) ApplyScroll(scrollPosition);
}

void LevelManager::ShowStarTotal() {
    StarManager* stars = StarManager::instance().Get();
    Text* text = totalStarsText.Get();
    if (stars && text) text->SetText(std::to_string(stars->GetTotalStarCount(totalLevels)));
}

void LevelManager::UpdateBankText() {
    if (Text* text = bankText.Get()) text->SetText(std::to_string(GetWorld().GetStore().GetInt(BankKey, 0)));
}

void LevelManager::PlaySfx(int index) {
    if (AudioManager* audio = AudioManager::instance().Get()) audio->PlaySFX(index);
}

void LevelManager::BuildButtons() {
    UiRect* parent = levelButtonParent.Get();
    if (!parent || levelButtonPrefab.Empty()) return;
    Object& container = parent->GetObject();
    // The loop walks a copy of the child list, so removing objects cannot disturb the iteration.
    for (Object* child : std::vector<Object*>(container.Children())) GetWorld().Remove(*child);
    int count = LevelCount();
    for (int n = 1; n <= count; ++n) {
        Object* made = GetWorld().Instantiate(levelButtonPrefab.path, {0, 0}, 0, &container);
        if (!made) continue;
        // The per-level lists start at 0 and levels at 1. A list shorter than the level count is
        // allowed: the name falls back to "Level n" and the price to 0.
        size_t k = static_cast<size_t>(n - 1);
        if (UiRect* rect = made->Get<UiRect>()) {
            // Three to a row, from the top left of the content.
            int row = (n - 1) / Columns, column = (n - 1) % Columns;
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->pivot = {0.5f, 0.5f};
            // Offsets are measured from the top centre of the content to the centre of the button.
            // With three columns, level 5 has row 1 and column 1, so x is 0 and y is one and a
            // half cells below the padding.
            rect->anchoredPosition = {(column - (Columns - 1) / 2.0f) * buttonCell.x,
                                      -listPadding - (row + 0.5f) * buttonCell.y};
        }
        LevelButton* button = made->Get<LevelButton>();
        if (!button) continue;
        std::string name = k < levelNames.size() ? levelNames[k] : fmt::format("{}{}", LevelPrefix, n);
        int price = k < requiredFruits.size() ? requiredFruits[k] : 0;
        button->SetUpButton(n, name, price, IsLevelOpen(n), *this);
        button->UpdatePuzzleIcon(GetPuzzlePieceNumber(n));
    }
    // Rounds up so that a partly filled last row still gets its height: 7 levels in three columns
    // need 3 rows. ApplyScroll relies on this height to know how far the list can move.
    int rows = (count + Columns - 1) / Columns;
    parent->size.y = rows * buttonCell.y + 2 * listPadding;
}

void LevelManager::ScrollToLastLevelOpen() {
    int last = GetWorld().GetStore().GetInt(LastLevelOpenKey, 1);
    int count = static_cast<int>(levelNames.size());
    // The row comes from levelNames, not from LevelCount. A stored level past the last name uses
    // the last row, and zero or less uses the first.
    int row = last <= 0 ? 0 : (std::min(last, count) - 1) / Columns;
    int rows = (count + Columns - 1) / Columns;
    // Position 1 is the top of the list and 0 the bottom. With 9 names in three columns and level
    // 5 last, row 1 of 3 gives 1 - 1/2 = 0.5. Fewer than two rows would divide by zero or less, so
    // they stay at the top.
    float position = rows < 2 ? 1.0f : 1.0f - static_cast<float>(row) / static_cast<float>(rows - 1);
    ApplyScroll(std::clamp(position, 0.0f, 1.0f));
}

void LevelManager::ApplyScroll(float position) {
    // The request is recorded before anything can return early, so Update can finish it once the
    // view, the content and the visible panel are all there.
    scrollPosition = position;
    scrollPending = true;
    ScrollView* view = scrollRect.Get();
    UiRect* content = levelButtonParent.Get();
    auto* ui = GetWorld().FindSystem<UiSystem>();
    if (!view || !content || !ui) return;
    auto window = ui->Box(view->GetObject());
    if (!window || window->Hidden()) return; // the panel is hidden: scroll once it shows
    float overflow = std::max(0.0f, content->size.y - window->rect.Size().y);
    // Only the part of the content that does not fit can scroll: with 200 units of overflow,
    // position 0.5 moves the content by 100 and position 1 leaves it at 0. Content shorter than
    // the window never moves.
    content->anchoredPosition.y = (1 - position) * overflow;
    scrollPending = false;
}

// This is more than a check: when the bank covers the price, the fruits are taken at once. A bank
// equal to the price is enough. Call it only when the purchase is certain to go ahead.
bool LevelManager::HasEnoughFruits(int price) {
    Store& store = GetWorld().GetStore();
    int bank = store.GetInt(BankKey, 0);
    if (bank < price) {
        PlaySfx(Sfx::Refusal);
        return false;
    }
    store.SetInt(BankKey, bank - price);
    UpdateBankText();
    PlaySfx(Sfx::Confirm);
    return true;
}

// The open check comes before HasEnoughFruits because that call already spends the price. On
// false, nothing has been charged. The buttons are not rebuilt here, unlike in UnlockLevel.
bool LevelManager::BuyLevel(int levelIndex, int price) {
    if (IsLevelOpen(levelIndex)) return false; // bought already: never charged twice
    if (!HasEnoughFruits(price)) return false;
    Store& store = GetWorld().GetStore();
    store.SetInt(UnlockedKey(levelIndex), 1);
    if (levelIndex >= 1 && levelIndex < static_cast<int>(levelOpen.size())) levelOpen[levelIndex] = true;
    store.Save(); // the price and the open level are kept together, even if the game ends now
    return true;
}

// Opens a level without charge and rebuilds the list so that its button shows the new state. It
// does not call Save on the store, as BuyLevel does.
void LevelManager::UnlockLevel(int levelIndex) {
    GetWorld().GetStore().SetInt(UnlockedKey(levelIndex), 1);
    // The number may lie past the array, for instance before Start has sized it, so the array
    // grows to make the index valid.
    if (levelIndex >= static_cast<int>(levelOpen.size())) levelOpen.resize(levelIndex + 1, false);
    if (levelIndex >= 0) levelOpen[levelIndex] = true;
    BuildButtons();
}

void LevelManager::LoadSkinSelection(int levelIndex) {
    selectedLevelIndex = levelIndex;
    // Calls set up in data replace the default of simply showing the skin screen; the level list
    // is hidden either way.
    if (openSkinSelection.empty()) {
        if (Object* skins = skinSelectionScreen.Get()) skins->SetActive(true);
    } else {
        CallAll(GetWorld(), openSkinSelection);
    }
    if (Object* list = levelSelectionScreen.Get()) list->SetActive(false);
    // The skin panel plays the level itself once an owned skin is confirmed; only a panel without one has its
    // first button start the level.
    if (Object* skins = skinSelectionScreen.Get()) {
        if (auto* panel = skins->GetInChildren<SkinSelection_UI>(true)) {
            panel->SetLevelToPlay(levelIndex);
        } else if (Button* play = skins->GetInChildren<Button>(true)) {
            // Old handlers are dropped first, so choosing levels repeatedly does not stack up
            // several starts on one click.
            play->clicked.clear();
            play->clicked.push_back([self = Ref<LevelManager>(this)] {
                if (LevelManager* manager = self.Get()) manager->LoadSelectedLevel();
            });
        }
    }
    // ScrollToLastLevelOpen reads this value, so the list returns to the level chosen last,
    // whether or not it was played.
    GetWorld().GetStore().SetInt(LastLevelOpenKey, levelIndex);
}

void LevelManager::OpenLevelSelection() {
    // With -1 as the selection, LoadSelectedLevel refuses to start anything until a level is
    // chosen again. The skin panel is given the same value so that it does not keep the old level.
    selectedLevelIndex = -1;
    if (Object* skins = skinSelectionScreen.Get())
        if (auto* panel = skins->GetInChildren<SkinSelection_UI>(true)) panel->SetLevelToPlay(-1);
    if (Object* list = levelSelectionScreen.Get()) list->SetActive(true);
    if (Object* skins = skinSelectionScreen.Get()) skins->SetActive(false);
}

void LevelManager::LoadSelectedLevel() {
    if (selectedLevelIndex < 1 || selectedLevelIndex > LevelCount()) {
        log::Error("Invalid level index!");
        return;
    }
    // The level number serves directly as the scene position, which holds because LevelCount
    // accepts only scenes whose position matches their name.
    GetWorld().RequestScene(selectedLevelIndex);
}

void LevelManager::LoadLevel(const std::string& sceneName) {
    PlaySfx(Sfx::Confirm);
    std::optional<int> number = LevelNumber(sceneName);
    if (!number) {
        log::Error("Not a level: \"{}\"", sceneName);
        return;
    }
    if (GameManager* game = GameManager::instance().Get()) game->SaveGameDifficulty();
    // Stored only after the name has parsed, so a refused name leaves the last played level as it
    // was.
    GetWorld().GetStore().SetInt(LastPlayedKey, *number);
    GetWorld().RequestScene(sceneName);
}

void LevelManager::LoadContinueGame() {
    PlaySfx(Sfx::Confirm);
    const Store& store = GetWorld().GetStore();
    int count = LevelCount();
    if (count < 1) return;
    // The search ends at the first locked level, so open levels after a gap are not considered:
    // with 1 to 4 and 6 open, it continues at level 4. It reads the store rather than levelOpen,
    // whose flags can outlast erased data.
    int firstLocked = count + 1; // every level open: continue with the last
    for (int n = 1; n <= count; ++n) {
        if (store.GetInt(UnlockedKey(n), 0) != 1) {
            firstLocked = n;
            break;
        }
    }
    // With no level open (right after the saved data was erased) it starts at level 1.
    int level = std::max(1, firstLocked - 1);
    GetWorld().RequestScene(fmt::format("{}{}", LevelPrefix, level));
}

void LevelManager::CollectPuzzlePiece(int levelIndex) {
    // For level 0 or less the conversion wraps to a huge value, so the test of levelIndex below
    // must stay alongside the size test.
    size_t k = static_cast<size_t>(levelIndex - 1);
    if (levelIndex < 1 || k >= puzzlePieceNumbers.size()) {
        log::Warning("No puzzle piece for level {}", levelIndex);
        return;
    }
    if (PuzzleManager* pieces = PuzzleManager::instance().Get())
        pieces->CollectPuzzlePiece(puzzlePieceNumbers[k]);
    // Only a level has a HUD to show the piece on.
    if (InGame_UI* hud = InGame_UI::Instance().Get()) hud->ShowPuzzlePieceCollected();
}

int LevelManager::GetPuzzlePieceNumber(int levelIndex) const {
    size_t k = static_cast<size_t>(levelIndex - 1);
    // A level without an entry uses its own number as the piece number: with three entries, level
    // 5 gives 5. CollectPuzzlePiece has no such fallback and collects nothing for that level.
    return levelIndex >= 1 && k < puzzlePieceNumbers.size() ? puzzlePieceNumbers[k] : levelIndex;
}

void LevelManager::SaveLastPlayedLevel(int levelIndex) {
    // The value -1 is what OpenLevelSelection uses for no selection; other numbers are stored as
    // given.
    if (levelIndex == -1) {
        log::Warning("No level selected! Cannot save last played level.");
        return;
    }
    Store& store = GetWorld().GetStore();
    store.SetInt(LastPlayedKey, levelIndex);
    store.Save();
    log::Info("Last played level saved: {}", levelIndex);
}

} // namespace ff
