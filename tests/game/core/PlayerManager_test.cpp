// The player's life: health by difficulty, hits, falls, the respawn and the screen shake.
#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"
#include "game/ui/InGame_UI.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

constexpr Vec2 RespawnPoint{0, 2}; // where flat.yaml brings the player back
constexpr int FramesPerSecond = 60;

struct PlayerLife : ::testing::Test {
    LogCapture logs;
    GameWorld game;
    PlayerManager& players() { return *PlayerManager::instance(); }
    // A scene without the in-game UI has no instance; the first test then yields false before
    // anything is called on it.
    bool GameOverShown() { return InGame_UI::Instance() && InGame_UI::Instance()->GameOverShown(); }
    /// Opens the flat level at a difficulty chosen before, as the menu does.
    void OpenAt(int difficulty) {
        game.store.SetInt("GameDifficulty", difficulty);
        game.Load("flat.yaml");
        game.WaitUntilReady();
    }
    int PlayersInTheWorld() { return static_cast<int>(game.world.FindAllByType<Player>().size()); }
};

TEST_F(PlayerLife, DifficultySetsTheHealthAndWhetherHitsCostFruit) {
    struct Case {
        int difficulty, health;
        bool hitsCostFruit;
    } cases[] = {{0, 20, false}, {1, 20, false}, {2, 10, true}, {3, 3, true}};
    // A world of its own gives each case an empty store and a manager that reads the difficulty
    // while its scene loads. The fixture's own world stays unloaded here.
    for (const Case& c : cases) {
        GameWorld fresh;
        fresh.store.SetInt("GameDifficulty", c.difficulty);
        fresh.Load("flat.yaml");
        fresh.WaitUntilReady();
        PlayerManager& manager = *PlayerManager::instance();
        EXPECT_EQ(manager.Health(), c.health) << "difficulty " << c.difficulty;
        // Five fruits make a loss visible: 5 becomes 4 at difficulties 2 and 3 and stays 5 at 0
        // and 1.
        manager.fruits = 5;
        manager.OnTakingDamage();
        EXPECT_EQ(manager.Health(), c.health - 1);
        EXPECT_EQ(manager.fruits, c.hitsCostFruit ? 4 : 5) << "difficulty " << c.difficulty;
    }
}

TEST_F(PlayerLife, TheLastHitRemovesThePlayerAndShowsGameOver) {
    OpenAt(3);
    players().OnTakingDamage();
    players().OnTakingDamage();
    // Difficulty 3 starts with 3 health, so two hits leave 1 and the game goes on; the third takes
    // the last.
    EXPECT_FALSE(GameOverShown());
    players().OnTakingDamage();
    EXPECT_TRUE(GameOverShown());
    // Two seconds is twice the delay of a respawn after a fall, long enough for one to show up.
    game.Step(2 * FramesPerSecond);
    EXPECT_EQ(PlayersInTheWorld(), 0) << "no respawn after a death by hits";
}

TEST_F(PlayerLife, AFallRespawnsThePlayerOneSecondLaterAtTheRespawnPoint) {
    OpenAt(3);
    players().OnTakingDamage(); // 2 health left
    // Placing the player far from the respawn point makes the position check below mean something.
    game.PlacePlayer({30, 2});
    players().fruits = 2;
    players().OnFalling();
    EXPECT_EQ(players().fruits, 1) << "a fall costs a fruit at every difficulty";
    // The fallen player is gone once a frame has run, so the count is taken after a step.
    game.Step();
    EXPECT_EQ(PlayersInTheWorld(), 0);
    int frames = game.StepUntil([&] { return PlayersInTheWorld() > 0; }, 2 * FramesPerSecond);
    // The step above already used one frame of the delay, hence the + 1: 59 more frames make 60.
    EXPECT_NEAR(frames + 1, FramesPerSecond, 1) << "back after a second";
    EXPECT_EQ(game.PlayerPosition(), RespawnPoint);
    // One hit and one fall take 3 health down to 1.
    EXPECT_EQ(players().Health(), 1);
    EXPECT_FALSE(GameOverShown());
    EXPECT_TRUE(logs.errors.empty());
}

TEST_F(PlayerLife, AFallOnTheLastHealthShowsGameOverAndBringsNobodyBack) {
    OpenAt(3);
    players().OnTakingDamage();
    players().OnTakingDamage();
    players().fruits = 2;
    players().OnFalling();
    EXPECT_TRUE(GameOverShown());
    EXPECT_EQ(players().fruits, 2) << "the last fall drops no fruit";
    game.Step(2 * FramesPerSecond);
    EXPECT_EQ(PlayersInTheWorld(), 0);
}

TEST_F(PlayerLife, TwoFallsInOneFrameCostOneHealthAndHitsWithoutAPlayerCostNothing) {
    OpenAt(2);
    players().OnFalling();
    // No step has run since the first fall, so the player is still in the world; the second call
    // must be ignored all the same, leaving 10 - 1 = 9.
    players().OnFalling(); // a second kill area in the same frame
    EXPECT_EQ(players().Health(), 9);
    game.Step();
    players().OnTakingDamage(); // nobody there to hurt
    players().OnFalling();
    EXPECT_EQ(players().Health(), 9);
    game.Step(FramesPerSecond);
    EXPECT_EQ(PlayersInTheWorld(), 1) << "one respawn for the one fall";
}

TEST_F(PlayerLife, LeavingTheLevelCancelsAPendingRespawn) {
    OpenAt(0);
    players().OnFalling();
    // Half a second is half the respawn delay, so the respawn is still pending when the scene
    // changes. The two seconds after that carry the test well past the moment it was due.
    game.Step(30);
    game.Load("quiet.yaml");
    game.Step(2 * FramesPerSecond);
    EXPECT_EQ(PlayersInTheWorld(), 0);
    // The streamed part is evaluated only when the check fails, and then there is an error for
    // front() to return.
    EXPECT_TRUE(logs.errors.empty()) << logs.errors.front();
}

TEST_F(PlayerLife, AShakeSendsTheDirectionScaledBySizeAndFacing) {
    game.Load("shake.yaml");
    ImpulseSource& impulse = *game.world.FindByType<ImpulseSource>();
    struct Case {
        int facing;
        PlayerManager::ShakeSize size;
        Vec3 sent;
    } cases[] = {{-1, PlayerManager::ShakeSize::Large, {-3, 1.5f, 0}},
                 {-1, PlayerManager::ShakeSize::ExtraExtraSmall, {-0.3f, 0.15f, 0}},
                 {1, PlayerManager::ShakeSize::ExtraLarge, {4, 2, 0}}};
    // The cases share one impulse source, so a shake must start from the unscaled direction: after
    // Large has sent -3, ExtraExtraSmall still sends -0.3. Size scales x and y alike, while facing
    // turns the sign of x alone.
    for (const Case& c : cases) {
        players().ScreenShake(c.facing, c.size);
        EXPECT_NEAR(impulse.defaultVelocity.x, c.sent.x, 1e-5f);
        EXPECT_NEAR(impulse.defaultVelocity.y, c.sent.y, 1e-5f);
        EXPECT_EQ(impulse.defaultVelocity.z, 0);
    }
}

} // namespace
} // namespace ff::test
