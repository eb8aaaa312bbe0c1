// Skins, the speed fern and the jeep through the real player template on the jeep test scene: a parked jeep
// at x = 8, the zone that ends the drive at x = 40 and a speed fern at x = 60.
#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"
#include "support/game_world.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

constexpr int Second = 60; // frames

struct Skins : ::testing::Test {
    GameWorld game;
    void SetUp() override {
        game.Load("jeep.yaml");
        game.WaitUntilReady();
    }
    Player& player() { return game.PlayerComponent(); }
    void SetSkin(int skin) {
        PlayerManager::instance()->choosenSkinId = skin;
        game.Step();
    }
    std::string HeadSprite() {
        return game.PlayerObject()->Find("Look/head")->Get<Sprite>()->SpriteNameText();
    }
    // Runs right from a standstill on the flat until the dinosaur stands at `x`.
    void RunTo(float x) {
        game.Key("d", true);
        game.StepUntil([&] { return game.PlayerPosition().x >= x; }, 20 * Second);
        game.Key("d", false);
    }
};

// Every level is built on running 9, jumping 19 and sinking 3: no skin may fall short of any of them.
TEST_F(Skins, EverySkinKeepsEveryLevelPossibleAndWearsItsOwnLook) {
    ASSERT_EQ(player().Skins().size(), 4u);
    for (int skin = 0; skin < 4; ++skin) {
        SCOPED_TRACE(skin);
        SetSkin(skin);
        EXPECT_GE(player().CurrentSpeed(), 9);
        EXPECT_GE(player().JumpForce(), 19);
        EXPECT_LE(player().GlidingSpeed(), 3);
        EXPECT_EQ(player().SkinShown(), skin);
        const std::string& look = player().Skins()[skin].look;
        EXPECT_EQ(HeadSprite(),
                  look.empty() ? "characters/dinosaur/head" : "characters/dinosaur@" + look + "/head");
    }
    // Each skin is a trade, not a copy of another.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) {
            const auto &x = player().Skins()[a], &y = player().Skins()[b];
            EXPECT_FALSE(x.moveSpeed == y.moveSpeed && x.jumpForce == y.jumpForce &&
                         x.glideSpeed == y.glideSpeed && x.crunchAttackValue == y.crunchAttackValue)
                << a << " and " << b;
        }
}

TEST_F(Skins, ASkinWithoutARowLeavesTheValuesAndLookAsTheyWere) {
    SetSkin(1);
    float swift = player().CurrentSpeed();
    SetSkin(7);
    EXPECT_EQ(player().CurrentSpeed(), swift);
    EXPECT_EQ(player().SkinShown(), 1);
    SetSkin(-1);
    EXPECT_EQ(player().CurrentSpeed(), swift);
}

TEST_F(Skins, TheSpeedFernDoublesTheRunForFiveSeconds) {
    game.PlacePlayer({56, 1});
    game.Key("d", true);
    ASSERT_GE(game.StepUntil([&] { return player().IsSpeedBoosted(); }, 2 * Second), 0);
    game.Step();
    EXPECT_EQ(game.world.FindByPath("SpeedBoost"), nullptr);
    EXPECT_NEAR(game.PlayerBody().Velocity().x, 18, 0.01);
    int frames = game.StepUntil([&] { return !player().IsSpeedBoosted(); }, 10 * Second);
    EXPECT_NEAR(frames, 5 * Second, 2);
    game.Step();
    EXPECT_NEAR(game.PlayerBody().Velocity().x, 9, 0.01);
}

TEST_F(Skins, TheJeepIsEnteredAtItsParkingAndLeftAtTheExitZone) {
    RunTo(7);
    EXPECT_TRUE(player().IsInJeep());
    game.Step(Second); // the freeze on climbing in, and the parked jeep's clip that removes it
    EXPECT_EQ(game.world.FindByPath("Jeep"), nullptr);
    EXPECT_TRUE(game.PlayerObject()->Find("Jeep")->ActiveSelf());
    EXPECT_TRUE(game.PlayerObject()->Find("Jeep/Beam")->ActiveSelf());
    game.Key("d", true);
    game.Step(Second);
    EXPECT_FLOAT_EQ(player().CurrentSpeed(), 16);
    EXPECT_NEAR(game.PlayerBody().Velocity().x, 16, 0.01);

    // A jeep boost outlasts the drive: its end still comes, and the skin's speed holds after it.
    player().ActivateJeepSpeedBoost(2);
    EXPECT_FLOAT_EQ(player().CurrentSpeed(), 30);
    game.StepUntil([&] { return !player().IsInJeep(); }, 5 * Second);
    EXPECT_LT(game.PlayerPosition().x, 42);
    game.Step(2);
    EXPECT_FLOAT_EQ(player().CurrentSpeed(), 9);
    EXPECT_FALSE(game.PlayerObject()->Find("Jeep/Beam")->ActiveSelf());
    game.StepUntil([&] { return !player().IsJeepSpeedBoosted(); }, 3 * Second);
    game.Step();
    EXPECT_FLOAT_EQ(player().CurrentSpeed(), 9);
}

TEST_F(Skins, BoostsBelongEachToTheirOwnWayOfMoving) {
    player().ActivateJeepSpeedBoost(3); // on foot: refused
    EXPECT_FALSE(player().IsJeepSpeedBoosted());
    player().EnterJeep();
    player().ActivateSpeedBoost(2, 5); // in the jeep: refused
    EXPECT_FALSE(player().IsSpeedBoosted());
    player().ExitJeep();
    player().ExitJeep(); // a second exit changes nothing
    EXPECT_FALSE(player().IsInJeep());
}

TEST_F(Skins, TheJeepTurnsTheWayTheDinosaurDrivesOff) {
    Object* jeep = game.world.FindByPath("Jeep");
    game.PlacePlayer({14, 1}); // coming from the right
    game.Key("a", true);
    game.StepUntil([&] { return player().IsInJeep(); }, 5 * Second);
    ASSERT_NE(game.world.FindByPath("Jeep"), nullptr);
    EXPECT_TRUE(jeep->Mirrored());
}

} // namespace
} // namespace ff::test
