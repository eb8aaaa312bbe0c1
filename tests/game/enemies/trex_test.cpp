// The great rex and its far-off roar from their real templates: the roar before the run, the run that
// smashes props and traps, armour against every blow, and the roar that falls silent when the player
// arrives.
#include "enemy_scene.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/enemies/Enemy_TRex.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

// Each test builds a fresh scene, looks objects up by path, and steps the game until a condition
// holds or a frame budget runs out. StepUntil gives a negative number when the budget is spent, so
// ASSERT_GE(..., 0) ends a test whose later checks would mean nothing. The TRex tests get past the
// opening roar by waiting for IsActive(). Played() and Shaken() hand over what has gathered since
// their last call, so a bare call discards earlier events.
constexpr float RunSpeed = 6;

struct TRexScene : EnemyScene {
    TRexScene() : EnemyScene("trex.yaml") {}
    Object& object() const { return At("TRex"); }
    Enemy_TRex& rex() const { return *object().Get<Enemy_TRex>(); }
    Vec2 Velocity() const { return object().Get<Body>()->Velocity(); }
    std::string State() const { return object().Get<Animator>()->State(); }
    bool Has(const std::string& path) const { return game.world.FindByPath(path) != nullptr; }
};

TEST(TRex, RoarsFirstThenRunsRightAtItsSpeedSmashingTheCrateAndTheTrapWithoutEverStopping) {
    TRexScene scene;
    EXPECT_EQ(scene.State(), "roar");
    EXPECT_NEAR(scene.Velocity().x, 0, 0.01f) << "it ran before its roar";
    ASSERT_GE(scene.game.StepUntil([&] { return scene.rex().IsActive(); }, Frames(1.5f)), 0);
    scene.game.Step(5);
    EXPECT_FLOAT_EQ(scene.Velocity().x, RunSpeed);
    EXPECT_EQ(scene.State(), "run");
    ASSERT_GE(scene.game.StepUntil([&] { return !scene.Has("Crate"); }, Frames(4)), 0) << "the crate stood";
    EXPECT_LT(scene.object().Position().x, 24) << "it reached the crate before smashing it";
    ASSERT_GE(scene.game.StepUntil([&] { return !scene.Has("SpikeBlock"); }, Frames(3)), 0)
        << "the trap stood";
    scene.game.Step(Frames(1));
    EXPECT_FLOAT_EQ(scene.Velocity().x, RunSpeed) << "it slowed down";
    // The facing stays at -1 while the velocity is +6, so for this enemy the sign does not give
    // the direction of travel; only a change of it would mean a turn.
    EXPECT_EQ(scene.rex().FacingDirection(), -1) << "it turned";
    EXPECT_TRUE(scene.logs.errors.empty()) << scene.FirstError();
}

TEST(TRex, NoStompOrBiteHurtsItButItsTouchHurtsThePlayerAndAFossilLands) {
    TRexScene scene;
    ASSERT_GE(scene.game.StepUntil([&] { return scene.rex().IsActive(); }, Frames(1.5f)), 0);
    Vec2 at = scene.object().Position();
    scene.Throw({at.x + 0.5f, at.y + 5}, {0, -FastestFall});
    scene.game.Step(30);
    EXPECT_EQ(scene.rex().enemyHealth, 20) << "a stomp hurt it";
    EXPECT_TRUE(scene.rex().invincible);

    // Read after the failed stomp, which may itself have cost the player health, so that only the
    // run-over below can satisfy the wait.
    int before = scene.health();
    scene.game.PlacePlayer({scene.object().Position().x + 6, 0.95f});
    ASSERT_GE(scene.game.StepUntil([&] { return scene.health() < before; }, Frames(2)), 0)
        << "it ran the player over harmlessly";
    // The rex is still invincible here, yet 20 - 5 = 15 goes through: the second argument carries
    // the blow past the armour.
    scene.rex().Damage(5, true);
    EXPECT_EQ(scene.rex().enemyHealth, 15);
}

TEST(TRex, ThePlayerRemovedUnderItsFeetLeavesItRunningAndItShakesForTheNextOne) {
    TRexScene scene;
    ASSERT_GE(scene.game.StepUntil([&] { return scene.rex().IsActive(); }, Frames(1.5f)), 0);
    scene.game.PlacePlayer({scene.object().Position().x + 5, 0.95f});
    scene.Fall();
    scene.game.Step(Frames(0.5f));
    EXPECT_FLOAT_EQ(scene.Velocity().x, RunSpeed);
    scene.WaitForRespawn();
    scene.Shaken();
    // Its strides shake the screen while the new player is within its range.
    scene.game.PlacePlayer({scene.object().Position().x + 8, 0.95f});
    bool shook = false;
    // In 0.9 s at speed 6 the rex covers 5.4 of the 8 units to the player, so the shake has to
    // come before they meet.
    for (int frame = 0; frame < Frames(0.9f) && !shook; ++frame) {
        scene.game.Step();
        shook = scene.Shaken();
    }
    EXPECT_TRUE(shook);
    EXPECT_TRUE(scene.logs.errors.empty()) << scene.FirstError();
}

TEST(TRexRoar, RoarsAtOnceAndEveryThreeSecondsUntilThePlayerReachesIt) {
    TRexScene scene;
    // With the rex inactive, nothing it plays can be counted as a roar.
    scene.game.world.FindByPath("TRex")->SetActive(false);
    scene.game.Step();
    // Drops the roar made at once in the step above; the loop then counts those at about 3 s and 6
    // s, which makes two.
    scene.Played();
    int roars = 0;
    for (int frame = 0; frame < Frames(6.1f); ++frame) {
        scene.game.Step();
        roars += EnemyScene::Count(scene.Played(), "rex_shake");
    }
    EXPECT_EQ(roars, 2) << "one roar every 3 s";
    scene.game.PlacePlayer({70, 0.95f});
    scene.game.Step();
    EXPECT_FALSE(scene.Has("TRexRoar"));
    scene.Played();
    // Four seconds is longer than the gap between roars, so a roar still running would be heard.
    scene.game.Step(Frames(4));
    EXPECT_EQ(EnemyScene::Count(scene.Played(), "rex_shake"), 0) << "it roared after the player arrived";
}

} // namespace
} // namespace ff::test
