// The zones of zones.yaml through their real templates: the fan's updraft and the wind zone that lift a
// glide and sound while the dinosaur is inside, the current that carries it right, the teleporter and the
// bramble kill zone.
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace ff::test {
namespace {

constexpr int Second = 60;        // frames
constexpr float StandingY = 0.9f; // the player's centre on the flat ground
constexpr float FanX = 20;        // where zones.yaml puts each thing
constexpr float WindX = 40;
constexpr float CurrentLeft = 56, CurrentRight = 64;
constexpr float PortalX = 80, PadX = 100;
constexpr float BramblesX = 120;
constexpr float CarrySpeed = 5; // units a second

struct Zones : ::testing::Test {
    LogCapture logs;
    GameWorld game;
    void SetUp() override {
        game.Load("zones.yaml");
        game.WaitUntilReady();
    }
    AudioManager& audio() { return *AudioManager::instance(); }
    Player& player() { return game.PlayerComponent(); }
    /// Puts the dinosaur at `x` on the ground; what is there notices it in the next physics step.
    void StandAt(float x) {
        game.PlacePlayer({x, StandingY});
        game.Step();
    }
    void TearDown() override { EXPECT_TRUE(logs.errors.empty()) << logs.errors.front(); }
};

struct Updraft {
    const char* name;
    float x;
    int loop; // the sound it runs
};
constexpr Updraft Updrafts[] = {{"fan", FanX, Sfx::FanLoop}, {"wind zone", WindX, Sfx::WindLoop}};

TEST_F(Zones, AnUpdraftLiftsAGlideAndSoundsOnlyWhileTheDinosaurIsInside) {
    for (const Updraft& zone : Updrafts) {
        SCOPED_TRACE(zone.name);
        StandAt(zone.x - 4);
        EXPECT_FALSE(audio().IsSFXPlaying(zone.loop));
        StandAt(zone.x);
        EXPECT_TRUE(audio().IsSFXPlaying(zone.loop));

        // Jump and hold into a glide: in the air column it rises instead of sinking.
        game.Key("space", true);
        ASSERT_GE(game.StepUntil([&] { return player().IsGliding(); }, Second), 0);
        float glideStart = game.PlayerPosition().y;
        game.Step(Second / 2);
        EXPECT_GT(game.PlayerBody().Velocity().y, 0) << "lifted";
        EXPECT_GT(game.PlayerPosition().y, glideStart + 1);
        game.Key("space", false);
        game.StepUntil([&] { return player().isGrounded; }, 3 * Second);

        StandAt(zone.x - 4);
        EXPECT_FALSE(audio().IsSFXPlaying(zone.loop)) << "stopped on leaving";
    }
}

TEST_F(Zones, AGlideOutsideTheWindStillSinks) {
    game.PlacePlayer({FanX - 6, StandingY});
    game.Key("space", true);
    ASSERT_GE(game.StepUntil([&] { return player().IsGliding(); }, Second), 0);
    game.Step(Second / 4);
    EXPECT_LT(game.PlayerBody().Velocity().y, 0);
}

TEST_F(Zones, TheLoopStopsWhenTheDinosaurIsLostInsideTheZone) {
    // The fall takes the dinosaur apart inside the zone, which must still count as leaving it; the one that
    // comes back after the fall starts outside.
    for (const Updraft& zone : Updrafts) {
        SCOPED_TRACE(zone.name);
        StandAt(zone.x);
        ASSERT_TRUE(audio().IsSFXPlaying(zone.loop));
        PlayerManager::instance()->OnFalling();
        game.Step(2);
        EXPECT_FALSE(audio().IsSFXPlaying(zone.loop));
        ASSERT_GE(game.StepUntil([&] { return game.PlayerObject() != nullptr; }, 5 * Second), 0);
        game.WaitUntilReady();
        EXPECT_FALSE(audio().IsSFXPlaying(zone.loop));
    }
}

TEST_F(Zones, TheCurrentCarriesTheDinosaurRightAtItsSpeedWhateverItPresses) {
    StandAt(CurrentLeft + 1);
    EXPECT_FALSE(player().hInputEnabled);
    game.Key("a", true); // pressing left changes nothing in the current
    game.Step(5);
    float from = game.PlayerPosition().x;
    game.Step(Second);
    EXPECT_NEAR(game.PlayerPosition().x - from, CarrySpeed, 0.2f);
    game.Key("a", false);

    // Standing still it is carried on, and out at the right end the steering is its own again.
    ASSERT_GE(game.StepUntil([&] { return player().hInputEnabled; }, 3 * Second), 0);
    EXPECT_GT(game.PlayerPosition().x, CurrentRight) << "given back only once out of the zone";
    game.Key("d", true);
    game.Step(Second / 2);
    from = game.PlayerPosition().x;
    game.Step(Second / 2);
    EXPECT_GT(game.PlayerPosition().x - from, CarrySpeed * 0.75f)
        << "running at its own speed, faster than the current";
}

TEST_F(Zones, TheCurrentLeavesTheJumpToTheDinosaur) {
    StandAt(CurrentLeft + 1);
    game.Key("space", true);
    game.Step(Second / 4);
    EXPECT_GT(game.PlayerPosition().y, StandingY + 1);
    EXPECT_NEAR(game.PlayerBody().Velocity().x, 0, 0.01f) << "the dinosaur's own steering is zero";
}

TEST_F(Zones, ThePortalSendsTheDinosaurToItsPadHalfASecondAfterItWalksIn) {
    game.PlacePlayer({PortalX - 3, StandingY});
    game.Key("d", true);
    // The portal's area reaches 0.6 either side of its middle; the dinosaur is a unit wide.
    int toEntry = game.StepUntil([&] { return game.PlayerPosition().x > PortalX - 1.1f; }, Second);
    ASSERT_GE(toEntry, 0);
    float entered = game.PlayerPosition().x;
    int toPad = game.StepUntil([&] { return game.PlayerPosition().x > PadX - 1; }, Second);
    EXPECT_NEAR(toPad, Second / 2, 2);
    EXPECT_NEAR(game.PlayerPosition().x, PadX, 0.2f);
    EXPECT_GT(entered, PortalX - 2) << "it walked on during the wait";
}

TEST_F(Zones, TheBramblesStartTheLevelOverWithHealthLeft) {
    int loads = 0;
    game.world.sceneLoaded.push_back([&](int) { ++loads; });
    game.PlacePlayer({BramblesX - 4, StandingY});
    int health = PlayerManager::instance()->Health();
    ASSERT_GT(health, 1);
    game.Key("d", true);
    ASSERT_GE(game.StepUntil([&] { return loads > 0; }, 2 * Second), 0);
    game.Key("d", false);
    game.WaitUntilReady();
    EXPECT_LT(game.PlayerPosition().x, BramblesX - 100) << "back at the start";
}

} // namespace
} // namespace ff::test
