// A run through checkpoints to the goal, on the real templates and the common level characters.
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/checkpoints/Checkpoint.h"
#include "game/checkpoints/EndPoint.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"
#include "game/ui/InGame_UI.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

constexpr int FramesPerSecond = 60;
// 1200 frames, or 20 seconds. The best-time cases rely on it too: a stored 500 seconds is sure to
// be slower than a run that must end within this limit.
constexpr int MostFramesToTheGoal = 20 * FramesPerSecond;
// Compared exactly, so it has to follow the scene file if the checkpoint there is moved.
constexpr Vec2 CheckpointA{10.5f, 2}; // where checkpoints.yaml brings the player back
constexpr Vec2 CheckpointB{20.5f, 2};

struct LevelFlow : ::testing::Test {
    // Declared before the game, so it is built first and destroyed last and also catches what the
    // world logs while starting and closing.
    LogCapture logs;
    GameWorld game;

    // This and the next two accessors follow the current instance on each call. The managers and
    // the HUD come with the scene, so Open has to run before them.
    PlayerManager& players() { return *PlayerManager::instance(); }
    GameManager& manager() { return *GameManager::instance(); }
    InGame_UI& hud() { return *InGame_UI::Instance(); }
    // Builds the store's key for a record of the current level: level 3 with "BestTime" gives
    // "Level3BestTime". It is not the keyboard's Key, which belongs to the game.
    std::string Key(const char* suffix) { return fmt::format("Level{}{}", manager().levelNumber, suffix); }
    int PlayersInTheWorld() { return static_cast<int>(game.world.FindAllByType<Player>().size()); }

    void Open() {
        game.Load("checkpoints.yaml");
        game.WaitUntilReady();
    }
    /// Walks right until the player is gone into the goal; returns the frames it took.
    int RunToTheGoal() {
        game.Key("d", true);
        int frames = game.StepUntil([&] { return hud().finishesShown > 0; }, MostFramesToTheGoal);
        game.Key("d", false);
        return frames;
    }
    Vec2 RespawnPoint() { return players().respawnPoint->Position(); }
};

TEST_F(LevelFlow, TheLastCheckpointTouchedIsWhereAFallBringsThePlayerBack) {
    Open();
    game.Key("d", true);
    // StepUntil gives a negative number when the condition never held, hence the comparison with
    // 0. The walk ends two units past B, so both checkpoints have been crossed in order.
    ASSERT_GE(
        game.StepUntil([&] { return game.PlayerPosition().x > CheckpointB.x + 2; }, 10 * FramesPerSecond), 0);
    game.Key("d", false);
    EXPECT_EQ(RespawnPoint(), CheckpointB) << "A, then B";
    std::vector<Checkpoint*> flags = game.world.FindAllByType<Checkpoint>();
    ASSERT_EQ(flags.size(), 2u);
    // A second lets both flags finish rising before their animation is read.
    game.Step(FramesPerSecond);
    for (Checkpoint* flag : flags) EXPECT_EQ(flag->GetObject().Get<Animator>()->State(), "up");

    game.Key("a", true); // back to A
    ASSERT_GE(
        game.StepUntil([&] { return game.PlayerPosition().x < CheckpointA.x - 2; }, 10 * FramesPerSecond), 0);
    game.Key("a", false);
    EXPECT_EQ(RespawnPoint(), CheckpointA) << "A touched again wins over B";
    // Well away from both checkpoints, so that a return to A cannot be mistaken for a player that
    // never moved.
    game.PlacePlayer({30, 1});
    players().OnFalling();
    // Without this step the wait below would be met at once by the fallen player, which stays in
    // the world until the end of the frame.
    game.Step(); // the fallen player goes
    ASSERT_GE(game.StepUntil([&] { return PlayersInTheWorld() > 0; }, 2 * FramesPerSecond), 0);
    // Read on the first frame the player is back, before it has moved or dropped, which is why an
    // exact comparison works.
    EXPECT_EQ(game.PlayerPosition(), CheckpointA);
    EXPECT_TRUE(logs.errors.empty()) << logs.errors.front();
}

/// Opens the checkpoints scene in `game` and walks right until the run has ended at the goal.
void FinishARun(GameWorld& game, const std::function<void()>& beforeTheRun) {
    game.Load("checkpoints.yaml");
    game.WaitUntilReady();
    // Runs after the managers exist and before the dinosaur moves: the caller can read the level
    // number and prepare the records the goal will compare with.
    beforeTheRun();
    game.Key("d", true);
    // An ASSERT needs a function returning void, and a failure leaves this helper alone: the
    // caller's own checks still run.
    ASSERT_GE(game.StepUntil([] { return InGame_UI::Instance()->finishesShown > 0; }, MostFramesToTheGoal),
              0);
    game.Step(FramesPerSecond); // a second goal area stands in the same place
}

TEST_F(LevelFlow, TheGoalShowsTheRunThenStoresABestTimeOnlyWhenBeaten) {
    // Marks the case in which no best time is stored. It is not written to the store, so the key
    // is truly missing there.
    constexpr float Absent = -1;
    struct Case {
        float storedBest; // seconds
        bool replaced;
    } cases[] = {{Absent, true}, {1, false}, {500, true}};
    // The three cases cover no record, one too fast to beat and one easily beaten. The check that
    // a run takes more than 1 second is what makes the middle case certain.
    for (const Case& c : cases) {
        // Each case gets its own world and store, so no record leaks into the next. The fixture's
        // own game is never loaded here, and the managers are those of this world.
        GameWorld fresh;
        std::string bestTime;
        FinishARun(fresh, [&] {
            // The key can be put together only now, as the level number is known once the scene is
            // loaded.
            bestTime = fmt::format("Level{}BestTime", GameManager::instance()->levelNumber);
            if (c.storedBest != Absent) fresh.store.SetFloat(bestTime, c.storedBest);
        });
        GameManager& run = *GameManager::instance();
        InGame_UI& screen = *InGame_UI::Instance();
        EXPECT_EQ(screen.finishesShown, 1) << "two goal areas end the run once";
        EXPECT_GT(screen.finishedTime, 1);
        EXPECT_EQ(screen.finishedLevel, run.levelNumber);
        // The HUD keeps the finished time although the manager's timer is back at 0, so it serves
        // as the measure for a new record.
        float expected = c.replaced ? screen.finishedTime : c.storedBest;
        EXPECT_FLOAT_EQ(fresh.store.GetFloat(bestTime, -1), expected) << "stored best " << c.storedBest;
        EXPECT_EQ(run.timer, 0);
        EXPECT_FALSE(run.startTime);
        EXPECT_EQ(fresh.world.FindAllByType<Player>().size(), 0u) << "no respawn after the goal";
    }
    EXPECT_TRUE(logs.errors.empty()) << logs.errors.front();
}

TEST_F(LevelFlow, TheGoalStoresTheFruitRecordsAndZeroesTheRunsFruits) {
    struct Case {
        // Fruits 5 against a best of 3 raise the record to 5; fruits 4 against a best of 5 leave
        // it at 5.
        int storedBest, fruits, best;
    } cases[] = {{3, 5, 5}, {5, 4, 5}};
    for (const Case& c : cases) {
        GameWorld fresh;
        std::string level;
        FinishARun(fresh, [&] {
            level = fmt::format("Level{}", GameManager::instance()->levelNumber);
            fresh.store.SetInt(level + "BestFruits", c.storedBest);
            // Set by hand in place of gathering. The way to the goal must hold no fruit, or the
            // stored counts would be higher than given here.
            PlayerManager::instance()->fruits = c.fruits;
        });
        EXPECT_EQ(fresh.store.GetInt(level + "BestFruits"), c.best);
        // The last count is stored even when it is lower than the best, as in the second case with
        // 4 against 5.
        EXPECT_EQ(fresh.store.GetInt(level + "LastFruits"), c.fruits);
        EXPECT_EQ(PlayerManager::instance()->fruits, 0);
    }
}

TEST_F(LevelFlow, APlayerOnItsWayOutDoesNotFinish) {
    Open();
    EndPoint& goal = *game.world.FindByType<EndPoint>();
    Collider& body = *game.PlayerObject()->Get<Collider>();
    // A running time that a finish could store, so that the goal has something to act on if it
    // wrongly accepts the falling player.
    manager().timer = 12;

    players().OnFalling(); // the player is removed at the end of this frame
    // Called directly and without a step, because the player's collider exists only until the end
    // of this frame.
    goal.OnAreaEntered(body);
    EXPECT_EQ(hud().finishesShown, 0) << "a falling player does not reach the goal";
    game.Step();
    ASSERT_GE(game.StepUntil([&] { return PlayersInTheWorld() > 0; }, 2 * FramesPerSecond), 0);

    // Fetched anew: the earlier collider went away with the fallen player.
    Collider& back = *game.PlayerObject()->Get<Collider>();
    goal.OnAreaEntered(back);
    // The first entry has already set the timer back to 0, so this call tests that the goal
    // ignores a player who has finished, before the world has had a frame to remove it.
    goal.OnAreaEntered(back); // a second entry in the same frame
    EXPECT_EQ(hud().finishesShown, 1);
    EXPECT_FLOAT_EQ(game.store.GetFloat(Key("BestTime"), -1), hud().finishedTime)
        << "a second finish would store a best time of 0";
}

TEST(LevelFlowWithoutHud, TheGoalStillStoresTheRecordsAndSaysTheHudIsMissing) {
    LogCapture logs;
    // The scene is handed over as text under a file name and loads like any other. It has the
    // managers, a start, a goal and ground to walk on, but nothing that provides a HUD.
    GameWorld game(1, {{"no-hud.yaml", R"(
objects:
  - template: templates/managers.yaml
  - template: templates/start-point.yaml
    position: [3, 0]
  - template: templates/goal.yaml
    position: [8, 0]
level:
  tileset: fern-valley/terrain/
  legend: { '#': ground }
  sections:
    - at: [-10, -3]
      map: |
        ##############################
        ##############################
        ##############################
)"}});
    game.Load("no-hud.yaml");
    game.WaitUntilReady();
    // Changed once the managers are there and before the run, so that the records must appear
    // under keys beginning with "Level7".
    GameManager::instance()->levelNumber = 7;
    game.Key("d", true);
    // With no HUD to count finishes, the player's disappearance is the sign that the goal was
    // reached.
    ASSERT_GE(game.StepUntil([&] { return game.world.FindAllByType<Player>().empty(); }, MostFramesToTheGoal),
              0);
    // Compares whole messages, so the wording in the game and here must agree to the letter.
    auto said = [&](const char* message) {
        return std::find(logs.errors.begin(), logs.errors.end(), message) != logs.errors.end();
    };
    EXPECT_TRUE(said("InGame_UI not found"));
    EXPECT_TRUE(said("InGame Not working"));
    // The fallback equals the limit: a missing record would give 999, which is not below 999, so
    // the check also proves that a time was stored.
    EXPECT_LT(game.store.GetFloat("Level7BestTime", 999), 999);
    EXPECT_TRUE(game.store.HasKey("Level7LastFruits"));
}

} // namespace
} // namespace ff::test
