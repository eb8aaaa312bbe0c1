// The achievements panel: each family unlocks at its thresholds and saves, the weights make the percentage,
// and the goat and puzzle boards light what the registries hold.
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/GoatManager.h"
#include "game/core/NewAchievements.h"
#include "game/core/PuzzleManager.h"
#include "game/ui/AchievementsBoard.h"
#include "game/ui/GoatsBoard.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

// The log capture is declared before the world, so it is constructed first and destroyed last and
// is there for the world's whole life.
struct Achievements : ::testing::Test {
    LogCapture logs;
    GameWorld game;
    // Records the panel is meant to find must be in the store before this call. The one step lets
    // the freshly loaded scene run a frame before anything is read from it.
    void Open(const char* scene = "achievements.yaml") {
        game.Load(scene);
        game.Step();
    }
    NewAchievements& achievements() { return *NewAchievements::instance(); }
    std::string Percent() { return achievements().percentageText->text; }
    float Fill() { return achievements().percentageFillImage->fillAmount; }
    // The path starts below the grid, as in "Puzzle/Puzzle5/Lit", and has to name an object that
    // exists.
    bool Lit(const char* path) {
        return game.world.FindByPath("Canvas")->Find(std::string("Achievements/Grid/") + path)->ActiveSelf();
    }
    std::vector<std::string> Unlocks() {
        std::vector<std::string> said;
        // The prefix is 22 characters long, so substr(22) leaves the bare key; a change to the
        // logged wording has to be made in both places. Keys come back in the order they were
        // logged.
        for (const std::string& line : logs.others)
            if (line.starts_with("Achievement unlocked: ")) said.push_back(line.substr(22));
        return said;
    }
};

TEST_F(Achievements, PuzzlePiecesUnlockTheirFamilyAndRaiseTheWeightedShare) {
    Open();
    EXPECT_EQ(Percent(), "0%");
    EXPECT_FLOAT_EQ(Fill(), 0);
    // The first piece reaches the threshold of 1 and the fifth that of 5, so the three between
    // them add nothing to the log.
    for (int p = 0; p < 5; ++p) PuzzleManager::instance()->CollectPuzzlePiece(p);
    EXPECT_EQ(Unlocks(), (std::vector<std::string>{"Achievement_Puzzle1", "Achievement_Puzzle5"}));
    EXPECT_EQ(Percent(), "3%");
    EXPECT_TRUE(Lit("Puzzle/Puzzle5/Lit"));
    EXPECT_FALSE(Lit("Puzzle/Puzzle15/Lit"));
    EXPECT_EQ(game.store.GetInt("Achievement_Puzzle5"), 1);
    // The test itself calls no Save, so the unlock has to write its record out.
    EXPECT_FALSE(game.store.HasPendingWrites());
    PuzzleManager::instance()->CollectAllPuzzlePiecesEditorTest();
    // With all 30 pieces held, the thresholds of 15 and 30 are met too, and the whole puzzle
    // family lifts the share from 3% to 17%.
    achievements().CheckPuzzleAchievements();
    EXPECT_EQ(Percent(), "17%");
    EXPECT_FLOAT_EQ(Fill(), 0.17f);
}

TEST_F(Achievements, TheLevelFamilyCountsBestTimesBelowNoRecordInTheListsOrder) {
    for (int n = 1; n <= 20; ++n) game.store.SetFloat(fmt::format("Level{}BestTime", n), 50);
    game.store.SetFloat("Level21BestTime", 999); // no record
    Open();
    // Twenty levels count, so the first two checks log nothing. The other three succeed, and the
    // expected order is that of the calls, highest threshold first.
    achievements().CheckAllLevelsComplete();
    achievements().CheckLevelsComplete25();
    achievements().CheckLevelsComplete20();
    achievements().CheckLevelsComplete15();
    achievements().CheckLevelsComplete5();
    EXPECT_EQ(Unlocks(),
              (std::vector<std::string>{"Achievement_levelsComplete20", "Achievement_levelsComplete15",
                                        "Achievement_levelsComplete5"}));
    EXPECT_EQ(Percent(), "7%");
}

TEST_F(Achievements, EverythingUnlockedFillsTheBarAndIsRecorded) {
    // The record for all levels is left out, which leaves one unlock for the test to trigger.
    for (const auto& a : NewAchievements::Table())
        if (a.family != NewAchievements::Family::Levels || a.threshold != NewAchievements::LevelsCounted)
            game.store.SetInt(a.key, 1);
    for (int n = 1; n <= 30; ++n) game.store.SetFloat(fmt::format("Level{}BestTime", n), 50);
    Open();
    // The 30 best times are already stored, yet opening the panel does not unlock the last
    // achievement. The explicit check below does, and it is worth the remaining 9%.
    EXPECT_EQ(Percent(), "91%");
    EXPECT_FALSE(game.store.HasKey("Achievement_AllAchievementsComplete"));
    achievements().CheckAllLevelsComplete();
    EXPECT_EQ(Percent(), "100%");
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_EQ(game.store.GetInt("Achievement_AllAchievementsComplete"), 1);
    EXPECT_TRUE(Lit("Levels/AllLevelsComplete/Lit"));
}

TEST_F(Achievements, GoatsAreCountedFromTheStoreOnceTheAchievementsAreThere) {
    // Four goats are held though the highest number is 6, so the result shows a count and not the
    // highest index.
    for (int goat : {0, 2, 3, 6}) game.store.SetInt(GoatManager::Key(goat), 1);
    Open();
    game.Step(2);
    EXPECT_EQ(game.store.GetInt("Achievement_Goats4"), 1);
    EXPECT_FALSE(game.store.HasKey("Achievement_Goats7"));
    EXPECT_TRUE(Lit("Goats/Goats4/Lit"));
}

TEST_F(Achievements, AGoatRescuedAgainAfterTheSavedDataWasErasedIsWrittenAgain) {
    Open();
    GoatManager& goats = *GoatManager::instance();
    goats.CollectGoats(3);
    game.store.DeleteAll();
    // Saving the erasure leaves nothing pending, so the later check concerns the goat's own write.
    game.store.Save();
    // The manager still remembers goat 3 from the first call; that memory alone must not stop the
    // record from being written again.
    goats.CollectGoats(3);
    EXPECT_EQ(game.store.GetInt(GoatManager::Key(3)), 1);
    EXPECT_FALSE(game.store.HasPendingWrites());
    goats.CollectGoats(3);
    // Three calls give two saves: the third finds the goat both remembered and stored.
    EXPECT_EQ(std::count(logs.others.begin(), logs.others.end(), "Goat 3 saved."), 2);
}

TEST_F(Achievements, TheBoardsLightWhatTheRegistriesHold) {
    for (int goat : {0, 3}) game.store.SetInt(GoatManager::Key(goat), 1);
    for (int piece : {2, 29}) game.store.SetInt(PuzzleManager::Key(piece), 1);
    // A goat manager already alive keeps its array: load the goats in a fresh world's first scene.
    Open("goats-board.yaml");
    std::vector<int> goats;
    auto& goatImages = game.world.FindByType<GoatsBoard>()->goatImages;
    // Gathering the lit indices makes a wrongly lit image fail just as a missing one does.
    for (size_t i = 0; i < goatImages.size(); ++i)
        if (goatImages[i]->Enabled()) goats.push_back(static_cast<int>(i));
    EXPECT_EQ(goats, (std::vector<int>{0, 3}));
    Open("puzzle-board.yaml");
    std::vector<int> pieces;
    auto& pieceImages = game.world.FindByType<AchievementsBoard>()->puzzlePieceImages;
    ASSERT_EQ(pieceImages.size(), 30u);
    for (size_t i = 0; i < pieceImages.size(); ++i)
        if (pieceImages[i]->Enabled()) pieces.push_back(static_cast<int>(i));
    EXPECT_EQ(pieces, (std::vector<int>{2, 29}));
}

} // namespace
} // namespace ff::test
