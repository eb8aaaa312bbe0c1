// The goat, puzzle and star records: their saved keys, loading, and the star rating from the campaign's
// times.
#include "engine/base/data_error.h"
#include "game/core/GoatManager.h"
#include "game/core/PuzzleManager.h"
#include "game/core/StarManager.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

/// A campaign of four levels; level 1 has the limits 30, 45 and 60 s.
constexpr const char* Campaign = R"(start: Level 1
scenes:
  - { name: MainMenu, file: checkpoints.yaml }
  - { name: Level 1, file: checkpoints.yaml, starTimes: [30, 45, 60] }
  - { name: Level 2, file: checkpoints.yaml, starTimes: [20, 20, 25] }
  - { name: Level 3, file: checkpoints.yaml, starTimes: [50, 70, 90] }
  - { name: Level 4, file: checkpoints.yaml, starTimes: [50, 70, 90] }
)";

// The accessors dereference the managers' instances, which come with a scene, so SetUp loads one
// before a test body runs.
struct Registries : ::testing::Test {
    LogCapture logs;
    // The text above stands in for the campaign file, which keeps the expected stars independent
    // of the limits in the real campaign.
    GameWorld game{1, {{"campaign.yaml", Campaign}}};
    void SetUp() override { game.Load("Level 1"); }
    // Whole messages are compared and counted, so a test can show that something was said once and
    // not repeated.
    int Said(const std::string& message) {
        return static_cast<int>(std::count(logs.others.begin(), logs.others.end(), message));
    }
    StarManager& stars() { return *StarManager::instance(); }
    GoatManager& goats() { return *GoatManager::instance(); }
    PuzzleManager& pieces() { return *PuzzleManager::instance(); }
};

TEST_F(Registries, StarsComeFromTheLevelsTimesAndAMetLimitEarnsItsStars) {
    // Limits are inclusive: on level 1, 30 s earns three stars and 30.01 s two. Level 2 has 20 s
    // as both its first and second limit, so 21 s drops straight from three stars to one. Levels 0
    // and 5 lie outside the campaign and earn none.
    struct Case {
        int level;
        float time;
        int stars;
    } cases[] = {{1, 0, 3},  {1, 30, 3}, {1, 30.01f, 2}, {1, 45, 2}, {1, 60, 1}, {1, 60.01f, 0},
                 {2, 20, 3}, {2, 21, 1}, {3, 69, 2},     {0, 1, 0},  {5, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(stars().CalculateStars(c.level, c.time), c.stars)
            << "level " << c.level << ", " << c.time << " s";
    EXPECT_EQ(Said("Invalid level number for star times: 5"), 1);
    // Five scenes give four entries, because the menu has no star times.
    EXPECT_EQ(stars().threeStarTimes.size(), 4u);
}

TEST(StarTimes, TheCampaignWithBadStarTimesIsReportedWithItsLine) {
    struct Case {
        const char* level2;
        const char* error;
    } cases[] = {
        {"{ name: Level 2, file: checkpoints.yaml }", "campaign.yaml:4: a level needs starTimes"},
        {"{ name: Level 2, file: checkpoints.yaml, starTimes: [20, 30] }",
         "campaign.yaml:4: expected [three"},
        {"{ name: Level 2, file: checkpoints.yaml, starTimes: [40, 30, 50] }",
         "campaign.yaml:4: star times grow"},
        {"{ name: Level 2, file: checkpoints.yaml, starTimes: [20, soon, 50] }",
         "campaign.yaml:4: expected a number"},
    };
    for (const Case& c : cases) {
        // The doubled braces are fmt's escape for single ones. The level under test goes in as an
        // argument, so its own braces are not read as format fields. It lands on the fourth line
        // of the text, which is the 4 in the expected errors.
        std::string campaign =
            fmt::format("scenes:\n  - {{ name: MainMenu, file: checkpoints.yaml }}\n"
                        "  - {{ name: Level 1, file: checkpoints.yaml, starTimes: [30, 45, 60] }}\n  - {}\n",
                        c.level2);
        // The world is built outside the try block, so the error that is caught must come from
        // loading.
        GameWorld game(1, {{"campaign.yaml", campaign}});
        try {
            game.Load("Level 1");
            // This line is reached only if loading raised nothing; ADD_FAILURE records that and
            // lets the remaining cases run.
            ADD_FAILURE() << "no error for " << c.level2;
        } catch (const DataError& error) {
            // rfind with position 0 can match only at the start, so the table needs just the
            // beginning of each message.
            EXPECT_EQ(std::string(error.what()).rfind(c.error, 0), 0u) << error.what();
        }
    }
}

TEST(StarTimes, EveryLevelOfTheGameHasItsStarTimes) {
    GameWorld game;
    game.Load("Level 1");
    // The scene list also holds the menu, which has no star times, hence the - 1.
    EXPECT_EQ(StarManager::instance()->threeStarTimes.size(), game.world.SceneList().size() - 1);
}

TEST_F(Registries, StarTotalsCountBestRatingsAndHiddenStarsOnce) {
    game.store.SetInt("Level1BestStars", 3);
    game.store.SetInt("Level4BestStars", 2);
    for (int s : {0, 3, 9}) stars().CollectHiddenStar(4, s);
    stars().CollectHiddenStar(4, 3); // found again
    stars().CollectHiddenStar(2, 2);
    stars().CollectHiddenStar(2, 2);
    // Six calls name four different stars, three on level 4 and one on level 2; the two repeats
    // must not raise the total.
    EXPECT_EQ(game.store.GetInt("TotalHiddenStarsCollected"), 4);
    EXPECT_EQ(game.store.GetInt("Level4_HiddenStar_9"), 1);
    EXPECT_FALSE(game.store.HasPendingWrites());
    EXPECT_EQ(Said("Hidden star collected! Total hidden stars: 4"), 1);
    EXPECT_EQ(stars().GetTotalStars(4), 5);
    // Best ratings of 3 + 2 plus four hidden stars make 9. Up to level 3 that leaves 3 from level
    // 1 and the one hidden star of level 2, so 4.
    EXPECT_EQ(stars().GetTotalStarCount(4), 9);
    EXPECT_EQ(stars().GetTotalStarCount(3), 4) << "level 4 is not counted";

    // The numbers just outside 0 to 9 are refused, and both totals stay as they were.
    for (int bad : {-1, 10}) stars().CollectHiddenStar(4, bad);
    EXPECT_EQ(Said("Invalid hidden star number: 10"), 1);
    EXPECT_EQ(game.store.GetInt("TotalHiddenStarsCollected"), 4);
    EXPECT_EQ(stars().GetTotalStarCount(4), 9);
}

TEST_F(Registries, AGoatOrPieceIsSavedOnceAndReadBackFromTheRecords) {
    goats().CollectGoats(3);
    goats().CollectGoats(3);
    pieces().CollectPuzzlePiece(29);
    pieces().CollectPuzzlePiece(29);
    EXPECT_FALSE(game.store.HasPendingWrites()) << "each new item is saved at once";
    EXPECT_EQ(Said("Goat 3 saved."), 1);
    EXPECT_EQ(Said("Puzzle piece 29 saved."), 1);
    EXPECT_TRUE(goats().IsGoatFound(3));
    EXPECT_FALSE(goats().IsGoatFound(2));
    EXPECT_TRUE(pieces().GetCollectedPuzzlePiecesArray()[29]);

    // A flag counts only when it is 1.
    game.store.SetInt("Goat5", 1);
    game.store.SetInt("Goat6", 2);
    game.store.SetInt("PuzzlePiece0", 1);
    // The goat manager outlives its scene and would not look at the store again by itself, so it
    // is told to reload.
    goats().LoadGoats();
    game.Load("Level 2"); // the scene's own puzzle manager reads the records again
    game.Step();          // the new scene's copy of the goat manager goes
    EXPECT_TRUE(goats().IsGoatFound(5));
    EXPECT_FALSE(goats().IsGoatFound(6));
    EXPECT_TRUE(pieces().IsPuzzlePieceFound(0));
    EXPECT_TRUE(pieces().IsPuzzlePieceFound(29));
    EXPECT_EQ(game.world.FindAllByType<GoatManager>().size(), 1u)
        << "the first goat manager outlives the scene";
}

TEST_F(Registries, NumbersOutsideTheCollectionsAreRefusedWithAWarning) {
    for (int bad : {-1, 7}) {
        goats().CollectGoats(bad);
        EXPECT_FALSE(goats().IsGoatFound(bad));
        // Two warnings are expected for each number: one from the attempt to collect it and one
        // from the question whether it was found.
        EXPECT_EQ(Said(fmt::format("Invalid goat number: {}", bad)), 2);
    }
    for (int bad : {-1, 30}) {
        pieces().CollectPuzzlePiece(bad);
        EXPECT_FALSE(pieces().IsPuzzlePieceFound(bad));
        EXPECT_EQ(Said(fmt::format("Invalid puzzle piece number: {}", bad)), 2);
    }
    // The store is searched by key prefix, so a record under an out-of-range number such as
    // "Goat7" would be noticed too.
    EXPECT_TRUE(std::none_of(game.store.Values().begin(), game.store.Values().end(), [](auto& entry) {
        return entry.first.rfind("Goat", 0) == 0 || entry.first.rfind("PuzzlePiece", 0) == 0;
    })) << "nothing written";
}

TEST_F(Registries, TheTestOperationsMarkOrClearEveryPieceWithOneSave) {
    // One piece is already held, so the bulk operation has to cope with a mix of found and missing
    // pieces.
    pieces().CollectPuzzlePiece(4);
    pieces().CollectAllPuzzlePiecesEditorTest();
    EXPECT_FALSE(game.store.HasPendingWrites());
    for (int i = 0; i < PuzzleManager::PieceCount; ++i)
        EXPECT_EQ(game.store.GetInt(PuzzleManager::Key(i)), 1);
    EXPECT_EQ(Said("All puzzle pieces marked as collected."), 1);

    pieces().ClearAllPuzzlePiecesEditorTest();
    EXPECT_FALSE(game.store.HasPendingWrites());
    // Clearing removes the keys instead of setting them to 0. The whole store can be expected
    // empty because this test writes nothing but puzzle pieces.
    EXPECT_TRUE(game.store.Values().empty());
    // The manager's memory has to be cleared along with the store; piece 4 was held before.
    EXPECT_FALSE(pieces().IsPuzzlePieceFound(4));
    EXPECT_EQ(Said("All puzzle pieces cleared."), 1);
}

} // namespace
} // namespace ff::test
