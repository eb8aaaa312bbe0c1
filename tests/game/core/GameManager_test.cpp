// The run timer, its one time format, and the records a finished run leaves.
#include "game/core/GameManager.h"
#include "game/core/PlayerManager.h"
#include "support/game_world.h"

#include <cfloat>
#include <gtest/gtest.h>
#include <optional>

namespace ff::test {
namespace {

// Covers the run timer from display to storage: how seconds become text, what SaveBestTime and
// SaveCollectedFruits write, and how the timer follows the world's time scale. Formatting needs no
// world and is called statically, while the record tests share a fixture with a loaded scene. Both
// save calls also clear the run's own state, so each case sets that state again before saving.
TEST(GameManagerTime, FormatTimeTruncatesToHundredthsAndWritesLongMinutesInFull) {
    // Cutting rather than rounding shows in 75.456: one minute and 15.456 seconds, written 15.45
    // and not 15.46. In the same way 59.999 stays below the full minute.
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{75.456f, "01:15.45"},
                 {0, "00:00.00"},
                 {59.999f, "00:59.99"},
                 {6000, "100:00.00"},
                 {60, "01:00.00"},
                 {3599.5f, "59:59.50"},
                 // Records no run could leave show as the nearest end.
                 {-1, "00:00.00"},
                 {-FLT_MAX, "00:00.00"},
                 {FLT_MAX, "9999:00.00"}};
    for (const Case& c : cases) EXPECT_EQ(GameManager::FormatTime(c.seconds), c.text) << c.seconds;
}

// The scene is loaded and stepped before any test body runs, because the tests reach GameManager
// and PlayerManager through their instances.
struct Records : ::testing::Test {
    Records() {
        game.Load("flat.yaml");
        game.Step();
    }
    GameWorld game;
    GameManager& manager() { return *GameManager::instance(); }
    // Built from the manager's current level number on each call; on level 1, "BestTime" gives
    // "Level1BestTime".
    std::string Key(const char* suffix) { return "Level" + std::to_string(manager().levelNumber) + suffix; }
};

TEST_F(Records, ABestTimeIsKeptOnlyWhenARunBeatsIt) {
    // An empty stored value means the key is absent. A first run must then stay under 999 to be
    // kept, so 998.9 is stored and 999 is not. Against a record of 60, an equal 60 changes nothing
    // and 59.5 replaces it.
    struct Case {
        std::optional<float> stored;
        float run;
        std::optional<float> kept;
    } cases[] = {
        {std::nullopt, 80, 80},
        {std::nullopt, 998.9f, 998.9f},
        {std::nullopt, 999, std::nullopt},
        {std::nullopt, 1200, std::nullopt},
        {60, 60, 60},
        {60, 59.5f, 59.5f},
        {60, 61, 60},
    };
    for (const Case& c : cases) {
        // Clears what the previous case saved, so a case without a record really starts without
        // one.
        game.store.DeleteKey(Key("BestTime"));
        if (c.stored) game.store.SetFloat(Key("BestTime"), *c.stored);
        manager().timer = c.run;
        manager().startTime = true;
        manager().SaveBestTime();
        EXPECT_EQ(game.store.HasKey(Key("BestTime")), c.kept.has_value()) << c.run;
        if (c.kept) {
            EXPECT_EQ(game.store.GetFloat(Key("BestTime")), *c.kept) << c.run;
        }
        // The timer is reset and stopped whether or not the run made a record.
        EXPECT_EQ(manager().timer, 0);
        EXPECT_FALSE(manager().startTime);
    }
}

TEST_F(Records, TheRunsFruitsAreTheLastCountAndTheBestWhenTheyBeatIt) {
    struct Case {
        int storedBest, run, best;
    } cases[] = {{0, 5, 5}, {5, 5, 5}, {7, 3, 7}};
    // The last count is overwritten even by a worse run: with a best of 7 and a run of 3, the best
    // stays 7 and the last becomes 3.
    for (const Case& c : cases) {
        game.store.SetInt(Key("BestFruits"), c.storedBest);
        PlayerManager::instance()->fruits = c.run;
        manager().SaveCollectedFruits();
        EXPECT_EQ(game.store.GetInt(Key("BestFruits")), c.best);
        EXPECT_EQ(game.store.GetInt(Key("LastFruits")), c.run);
        EXPECT_EQ(PlayerManager::instance()->fruits, 0);
    }
}

TEST_F(Records, TheTimerRunsOnGameTimeAndStandsStillWhilePaused) {
    manager().timer = 0; // the player's first touch of the start area has already started it
    manager().startTime = true;
    game.Step(60);
    EXPECT_NEAR(manager().timer, 1, 1e-4f);
    // Frames still pass at scale zero, but they add nothing to the timer.
    game.world.SetTimeScale(0);
    game.Step(60);
    EXPECT_NEAR(manager().timer, 1, 1e-4f);
    // Sixty frames at half speed add 0.5, taking the timer from 1 to 1.5.
    game.world.SetTimeScale(0.5f);
    game.Step(60);
    EXPECT_NEAR(manager().timer, 1.5f, 1e-4f);
}

} // namespace
} // namespace ff::test
