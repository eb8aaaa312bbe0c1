// The menu's level list over a campaign of six levels: which levels open, what the cards show, buying a
// level (paid once, open for good however the lock's animation is cut short), scrolling, continue and the
// hand-over to the skin panel.
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/core/LevelManager.h"
#include "game/core/PuzzleManager.h"
#include "game/ui/LevelButton.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

// Opens the menu scene on a small campaign and works its level list through simulated taps and
// direct LevelManager calls, then reads the cards, the panels and the saved store. Records, prices
// paid and unlocks all pass through that store, so most tests fill it before opening the menu and
// the cards show it. Buying a level changes the store at once, while the lock on the card follows
// later, and several tests depend on that gap.
constexpr int Second = 60; // frames
// All six levels share one scene file, so a level is told apart by its scene name. Level 1 has its
// own star times, which the card test reads back.
constexpr const char* Campaign = R"(start: MainMenu
scenes:
  - { name: MainMenu, file: level-list.yaml }
  - { name: Level 1, file: checkpoints.yaml, starTimes: [43, 59, 85] }
  - { name: Level 2, file: checkpoints.yaml, starTimes: [20, 30, 40] }
  - { name: Level 3, file: checkpoints.yaml, starTimes: [20, 30, 40] }
  - { name: Level 4, file: checkpoints.yaml, starTimes: [20, 30, 40] }
  - { name: Level 5, file: checkpoints.yaml, starTimes: [20, 30, 40] }
  - { name: Level 6, file: checkpoints.yaml, starTimes: [20, 30, 40] }
)";

struct LevelList : ::testing::Test {
    LogCapture logs;
    GameWorld game{1, {{"campaign.yaml", Campaign}}};
    // Values a card should show must be in the store before this call; the extra frame follows the
    // load before any card is looked up.
    void Open() {
        game.Load("MainMenu");
        game.Step();
    }
    LevelManager& list() { return *LevelManager::instance(); }
    /// The live card of level n (the one not waiting for removal after a rebuild).
    LevelButton& Card(int n) {
        LevelButton* found = nullptr;
        for (LevelButton* button : game.world.FindAllByType<LevelButton>(true))
            if (button->levelIndex == n && button->GetObject().Parent()) found = button;
        EXPECT_NE(found, nullptr) << "level " << n;
        return *found;
    }
    bool Locked(int n) { return Card(n).lockObject->ActiveSelf(); }
    std::string TextOf(const Ref<Text>& text) { return text->text; }
    // Press and release land on the card's centre within one frame, so every tap advances the game
    // by exactly one frame. The timing checks below count on that.
    void Tap(int n) {
        Vec2 at = game.world.FindSystem<UiSystem>()->Box(Card(n).GetObject())->Placed().Centre();
        auto* router = game.world.FindSystem<PointerRouter>();
        router->Queue(0, PointerPhase::Down, at);
        router->Queue(0, PointerPhase::Up, at);
        game.Step();
    }
    // The path is relative to the Canvas object, as in "SkinPanel/Play".
    Object& Panel(const char* path) { return *game.world.FindByPath("Canvas")->Find(path); }
    int Bank() { return game.store.GetInt("TotalFruitsCollected"); }
};

TEST_F(LevelList, AFreshStoreOpensLevelOneAndTheCardsShowNoRecordsYet) {
    Open();
    // Nothing was stored beforehand: opening the menu itself writes level 1 as unlocked.
    EXPECT_EQ(game.store.GetInt("Level1Unlocked"), 1);
    EXPECT_EQ(list().LevelCount(), 6);
    EXPECT_FALSE(Locked(1));
    for (int n = 2; n <= 6; ++n) EXPECT_TRUE(Locked(n)) << n;
    LevelButton& first = Card(1);
    EXPECT_EQ(TextOf(first.levelName), "First Steps");
    EXPECT_EQ(TextOf(first.bestTime), "Best Run: 00:00.00");
    EXPECT_EQ(TextOf(first.collectedFruits), "Best: 0");
    EXPECT_EQ(TextOf(first.totalFruits), "/0");
    EXPECT_EQ(TextOf(first.threeStarRequirementsText), "00:43.00");
    // The last star time, 85 seconds, goes through the minutes format: 1 minute 25.
    EXPECT_EQ(TextOf(first.oneStarRequirementsText), "01:25.00");
    EXPECT_EQ(TextOf(Card(2).requiredFruitsText), "35");
    for (auto& star : first.starPlaeholders) EXPECT_FALSE(star->ActiveSelf());
}

TEST_F(LevelList, ACardShowsItsRecordsStarsAndPuzzlePiece) {
    game.store.SetFloat("Level2BestTime", 61.257f);
    game.store.SetInt("Level2BestFruits", 12);
    game.store.SetInt("Level2TotalFruits", 40);
    game.store.SetInt("Level2BestStars", 2);
    game.store.SetInt("Level2Unlocked", 1);
    game.store.SetInt("PuzzlePiece1", 1); // level 2's entry is 2: its icon shows piece 1
    Open();
    LevelButton& card = Card(2);
    EXPECT_FALSE(Locked(2));
    // 61.257 seconds is 1 minute and 1.257 seconds, cut to hundredths.
    EXPECT_EQ(TextOf(card.bestTime), "Best Run: 01:01.25");
    EXPECT_EQ(TextOf(card.collectedFruits), "Best: 12");
    EXPECT_EQ(TextOf(card.totalFruits), "/40");
    std::vector<bool> shown;
    for (auto& star : card.starPlaeholders) shown.push_back(star->ActiveSelf());
    // Two best stars light the first two places from the left of the list.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(card.puzzlePieceIcon->ActiveSelf());
    EXPECT_FALSE(Card(1).puzzlePieceIcon->ActiveSelf());
}

TEST_F(LevelList, ABoughtLevelIsPaidOnceAndOpensWhenItsLockHasBroken) {
    game.store.SetInt("TotalFruitsCollected", 40);
    Open();
    Tap(2);
    // Level 2 costs 35, so 40 leaves 5.
    EXPECT_EQ(Bank(), 5) << "the price goes at once";
    EXPECT_EQ(game.store.GetInt("Level2Unlocked"), 1);
    EXPECT_FALSE(game.store.HasPendingWrites()) << "the price and the level are saved together";
    Tap(2); // a second tap while the lock breaks
    EXPECT_EQ(Bank(), 5);
    EXPECT_TRUE(Locked(2)) << "the lock still shows while it breaks";
    // The limit of three seconds is well above the expected wait: 1.4 seconds are 84 frames, less
    // two for the taps gives 82, with three frames of tolerance.
    int frames = game.StepUntil([&] { return !Locked(2); }, 3 * Second);
    // 0.4 s of pulse and 1 s of break after the first tap, less the two frames the taps took.
    EXPECT_NEAR(frames, 1.4 * Second - 2, 3);
    // One more frame lets the list rebuild, so the next check reads a card made from the saved
    // unlock and not the animated one.
    game.Step();
    EXPECT_FALSE(Locked(2)) << "the rebuilt list shows the level open";
    EXPECT_TRUE(Locked(3));
}

TEST_F(LevelList, APaidLevelStaysOpenWhateverCutsItsLockShort) {
    // Another purchase rebuilds the list while the second lock is still breaking.
    game.store.SetInt("TotalFruitsCollected", 60); // the prices of levels 2 and 3
    Open();
    Tap(2);
    // Thirty frames is well short of the 84 a lock needs, so level 2's lock is still breaking when
    // level 3 is bought.
    game.Step(Second / 2);
    Tap(3);
    game.Step(2 * Second);
    // Both prices were taken, 35 and 25, and neither was charged twice.
    EXPECT_EQ(Bank(), 0);
    EXPECT_FALSE(Locked(2));
    EXPECT_FALSE(Locked(3));

    // Leaving the menu before the lock has broken.
    game.store.SetInt("TotalFruitsCollected", 30); // level 4's price
    // The scene changes straight after this tap, so the lock's animation cannot finish; the
    // reopened menu has only the stored unlock to go by.
    Tap(4);
    game.Load("Level 1");
    game.Step();
    Open();
    EXPECT_FALSE(Locked(4));
    EXPECT_EQ(Bank(), 0);
}

TEST_F(LevelList, AShortBankIsRefusedAndTheMessageFadesAfterThreeSeconds) {
    game.store.SetInt("TotalFruitsCollected", 10);
    Open();
    Tap(3);
    // This reference is used until the end of the test, so a refused tap must leave the card and
    // its text in place.
    Text& refusal = *Card(3).notEnoungRequiredFruitsText;
    EXPECT_TRUE(refusal.GetObject().ActiveSelf());
    EXPECT_EQ(refusal.text, "Need more Gems");
    EXPECT_EQ(Bank(), 10);
    EXPECT_EQ(game.store.GetInt("Level3Unlocked"), 0);
    game.Step(2 * Second);
    Tap(3); // a second tap starts the message again
    // With the frame of the tap this makes 179 frames, one short of three seconds. Counted from
    // the first tap it is about five seconds, so full opacity here proves that the second tap
    // restarted the wait.
    game.Step(3 * Second - 2);
    EXPECT_FLOAT_EQ(refusal.colour.a, 1);
    // Now about 3.5 seconds after the second tap, partway through the fade; one second later it is
    // over.
    game.Step(Second / 2);
    EXPECT_GT(refusal.colour.a, 0);
    EXPECT_LT(refusal.colour.a, 1);
    game.Step(Second);
    EXPECT_FLOAT_EQ(refusal.colour.a, 0);
    EXPECT_TRUE(Locked(3));
}

TEST_F(LevelList, TheListScrollsToTheRowOfTheLevelChosenLast) {
    Open();
    // The list has 30 names although the campaign has six levels, and scrolling goes by the names.
    // At three to a row that is ten rows and nine steps from 1 at the top to 0 at the bottom.
    // Level 4 opens the second row, hence 1 - 1/9. Values past either end, such as 99 or -3, stop
    // at the nearest one.
    ASSERT_EQ(list().levelNames.size(), 30u);
    struct Case {
        int last;
        float position;
    } cases[] = {{1, 1}, {3, 1}, {4, 1 - 1.0f / 9}, {30, 0}, {99, 0}, {0, 1}, {-3, 1}};
    for (const Case& c : cases) {
        game.store.SetInt("LastLevelOpen", c.last);
        list().ScrollToLastLevelOpen();
        EXPECT_FLOAT_EQ(list().ScrollPosition(), c.position) << "last " << c.last;
    }
    // Three names fill a single row, which leaves no steps to divide by; the position must still
    // be the top.
    list().levelNames.resize(3);
    list().ScrollToLastLevelOpen();
    EXPECT_FLOAT_EQ(list().ScrollPosition(), 1);
}

TEST_F(LevelList, ContinueStartsTheLevelBeforeTheFirstLockedOne) {
    struct Case {
        int open; // levels 1..open are open
        const char* scene;
    } cases[] = {{0, "Level 1"}, {1, "Level 1"}, {4, "Level 4"}, {6, "Level 6"}};
    // With levels 1 to 4 open, 5 is the first locked and level 4 starts. With none open it is
    // still level 1, and with all six open, the last.
    for (const Case& c : cases) {
        Open();
        // This has to follow Open, which writes level 1's unlock itself; erasing earlier would
        // never give the case of no open level.
        game.store.DeleteAll(); // as right after erasing the saved data
        for (int n = 1; n <= c.open; ++n) game.store.SetInt(LevelManager::UnlockedKey(n), 1);
        list().LoadContinueGame();
        game.Step();
        EXPECT_EQ(game.world.SceneName(), c.scene) << c.open << " open";
    }
}

TEST_F(LevelList, AnOpenLevelGoesThroughTheSkinPanelWhoseFirstButtonStartsIt) {
    Open();
    list().LoadSelectedLevel(); // nothing chosen yet
    game.Step();
    // The refused call logs exactly one error and leaves the scene alone, so this test cannot
    // demand an empty log.
    EXPECT_EQ(std::count(logs.errors.begin(), logs.errors.end(), "Invalid level index!"), 1);
    EXPECT_EQ(game.world.SceneName(), "MainMenu");

    // Tapping an open level only records the choice and swaps the panels; the level's scene waits
    // for the Play button.
    Tap(1);
    ASSERT_EQ(game.world.SceneName(), "MainMenu");
    EXPECT_EQ(list().selectedLevelIndex, 1);
    EXPECT_EQ(game.store.GetInt("LastLevelOpen"), 1);
    EXPECT_TRUE(Panel("SkinPanel").ActiveSelf());
    EXPECT_FALSE(Panel("LevelPanel").ActiveSelf());
    list().OpenLevelSelection();
    // Going back to the level list drops the choice, so a level must be selected again before Play
    // can start it.
    EXPECT_EQ(list().selectedLevelIndex, -1);
    EXPECT_TRUE(Panel("LevelPanel").ActiveSelf());
    list().LoadSkinSelection(1);
    Panel("SkinPanel/Play").Get<Button>()->Click();
    game.Step();
    EXPECT_EQ(game.world.SceneName(), "Level 1");
}

TEST_F(LevelList, APuzzlePieceCollectedFromTheMenuNeedsNoHud) {
    Open();
    list().CollectPuzzlePiece(3);
    EXPECT_TRUE(PuzzleManager::instance()->IsPuzzlePieceFound(3));
    EXPECT_TRUE(logs.errors.empty()) << logs.errors.front();
    // A negative level is ignored: no key is written, not even one holding -1.
    list().SaveLastPlayedLevel(-1);
    EXPECT_FALSE(game.store.HasKey("LastPlayedLevel"));
}

} // namespace
} // namespace ff::test
