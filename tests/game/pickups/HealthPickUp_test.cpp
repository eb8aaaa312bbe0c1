// Hearts through the real templates: a placed heart and the health box the dinosaur breaks by walking in.
#include "engine/scene/object.h"
#include "game/core/PlayerManager.h"
#include "game/pickups/HealthBox.h"
#include "game/pickups/HealthPickUp.h"
#include "game/pickups/Helath_DroppedByBox.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

constexpr int FramesPerSecond = 60;
constexpr float StandingY = 0.9f; // the player's centre on the flat ground

struct Hearts : ::testing::Test {
    LogCapture logs;
    // Members are built in declaration order and destroyed in reverse, so the log capture exists
    // before the world starts and outlives its teardown.
    GameWorld game;
    void SetUp() override {
        game.Load("pickups.yaml");
        game.WaitUntilReady();
    }
    PlayerManager& players() { return *PlayerManager::instance(); }
};

TEST_F(Hearts, AHeartAddsOneHealthWhenItReachesTheHudNotAtTheTouch) {
    int before = players().Health(); // full health: there is no cap
    Ref<Object> heart = game.world.Instantiate("templates/pickups/heart.yaml", {8, 1});
    game.PlacePlayer({8, StandingY});
    // StepUntil gives a negative result when the condition doesn't come true within the frame
    // limit, so this also requires the touch to register in at most 2 frames. Health is compared
    // straight afterwards, while the heart is still on its way.
    ASSERT_GE(game.StepUntil([&] { return heart->Get<HealthPickUp>()->IsMovingToUI(); }, 2), 0);
    EXPECT_EQ(players().Health(), before);
    ASSERT_GE(game.StepUntil([&] { return !heart; }, 3 * FramesPerSecond), 0) << "the heart never arrived";
    EXPECT_EQ(players().Health(), before + 1);
    EXPECT_TRUE(logs.errors.empty());
}

TEST_F(Hearts, WalkingIntoAHealthBoxBreaksItAndItsHeartIsTakenAfterASecond) {
    int before = players().Health();
    Ref<Object> box = game.world.Instantiate("templates/pickups/health-box.yaml", {8, 0.5f});
    game.PlacePlayer({8, StandingY});
    game.Step(2);
    EXPECT_FALSE(box) << "the box's own area breaks it";
    auto* heart = game.world.FindByType<Helath_DroppedByBox>();
    ASSERT_NE(heart, nullptr) << "a heart comes out";
    // The reference is taken while the heart exists, because it turns false once the object is
    // gone. The raw component pointer can't tell that and must not be used after the wait below.
    Ref<Object> heartObject = &heart->GetObject();
    // With the 2 frames already stepped, at most 52 of the first second's 60 have passed, leaving
    // a margin of 8.
    game.Step(FramesPerSecond - 10);
    EXPECT_FALSE(heart->IsMovingToUI()) << "it cannot be taken in its first second";
    ASSERT_GE(game.StepUntil([&] { return !heartObject; }, 3 * FramesPerSecond), 0)
        << "standing on it takes it once its area comes back";
    EXPECT_EQ(players().Health(), before + 1);
    EXPECT_TRUE(logs.errors.empty());
}

} // namespace
} // namespace ff::test
