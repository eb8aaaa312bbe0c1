// The five shooters through their real templates, each in its own scene with the real player: how each
// winds up and shoots, how often, how it carries on when the player is lost in mid-attack, and how it is
// beaten.
#include "engine/physics/body.h"
#include "game/enemies/ArcBullet.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/Enemy_FireThrower.h"
#include "game/enemies/Enemy_PlantShooter.h"
#include "game/enemies/Enemy_Trunk.h"
#include "shooter_scene.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

// One shooter to run a shared test on: the scene file, the path of the enemy in it, and how high
// to aim for a stomp.
struct Kind {
    const char* scene;
    const char* name;
    float top; // of its hurt area above its position
};
const Kind Plant{"plant.yaml", "Plant", 1.36f};
const Kind PlantShooter{"plant-shooter.yaml", "PlantShooter", 1.26f};
const Kind FireThrower{"fire-thrower.yaml", "FireThrower", 0.52f};
const Kind Trunk{"trunk.yaml", "Trunk", 0.75f};
// A top of 0 marks the one that is not reached from above; the touch test uses it to choose where
// the player goes.
const Kind Launcher{"arrow-launcher.yaml", "LauncherA", 0};

/// Steps until the shooter has taken a hit (or is gone), at most `maxFrames`.
bool StepUntilHurt(ShooterScene& at, int before, int maxFrames) {
    // Alive() comes first, because a killing blow removes the enemy and its health can then no
    // longer be read.
    return at.game.StepUntil([&] { return !at.Alive() || at.enemy().enemyHealth < before; }, maxFrames) >= 0;
}

// The common end of the beating tests. It waits ten frames before looking, which gives the removal
// and the thrown fruit time to happen.
void ExpectBeaten(ShooterScene& at) {
    at.game.Step(10);
    EXPECT_FALSE(at.Alive());
    EXPECT_NE(at.game.world.FindByPath("ThrownFruit"), nullptr) << "no fruit";
    EXPECT_TRUE(at.logs.errors.empty()) << at.logs.errors.front();
}

// ---------------------------------------------------------------------------------------------------------
// Beating them: none is ever invincible, so every hit of the player's lands.

TEST(Shooters, ABiteBeatsEachThatStandsOnTheGround) {
    // The launcher is left out, as it hangs overhead and a player on the ground cannot bite it.
    for (const Kind& kind : {Plant, PlantShooter, FireThrower, Trunk}) {
        SCOPED_TRACE(kind.name);
        ShooterScene at(kind.scene, kind.name);
        // The fire thrower and the stump walk; without this they would leave the spot the player
        // is placed by.
        at.enemy().speed = 0;
        // Put 2.2 to its left, so the bite has to reach to the right.
        at.game.PlacePlayer({at.Position().x - 2.2f, 1});
        at.player().OnAttack();
        ExpectBeaten(at);
    }
}

TEST(Shooters, StompsInARowBeatEachThatStandsOnTheGround) {
    for (const Kind& kind : {Plant, PlantShooter, FireThrower, Trunk}) {
        SCOPED_TRACE(kind.name);
        ShooterScene at(kind.scene, kind.name);
        at.enemy().speed = 0;
        // The number of stomps is not fixed, since the kinds may differ in health; five is the
        // limit, and ExpectBeaten then fails for one that still stands.
        for (int stomp = 0; at.Alive() && stomp < 5; ++stomp) {
            // Each stomp is a new throw from 2.5 above the hurt area: for the plant that is 1.36 +
            // 2.5 = 3.86 above its position. At 22 a second this takes about 0.11 s.
            at.Throw({at.Position().x, at.Position().y + kind.top + 2.5f}, {0, -FastestFall});
            // The health is read afresh for each stomp, so every single one has to cost something.
            ASSERT_TRUE(StepUntilHurt(at, at.enemy().enemyHealth, 60)) << "stomp " << stomp;
            // A pause between blows, so that the next throw does not follow in the same instant as
            // the last hit.
            at.game.Step(20);
        }
        ExpectBeaten(at);
    }
}

TEST(Shooters, APoundBeatsEachThatStandsOnTheGround) {
    for (const Kind& kind : {Plant, PlantShooter, FireThrower, Trunk}) {
        SCOPED_TRACE(kind.name);
        ShooterScene at(kind.scene, kind.name);
        at.enemy().speed = 0;
        // Thrown gently upwards, so that the player is surely in the air when it attacks; the same
        // call on the ground is a bite.
        at.Throw({at.Position().x, at.Position().y + kind.top + 3.5f}, {0, 3});
        at.game.Step(2);
        at.player().OnAttack();
        // Guards the test's own setup: without it, an ordinary fall onto the enemy could pass for
        // a pound.
        ASSERT_TRUE(at.player().IsPounding());
        ASSERT_TRUE(StepUntilHurt(at, at.enemy().enemyHealth, 90));
        ExpectBeaten(at);
    }
}

TEST(Shooters, TheInvinciblePlayersTouchBeatsEveryOne) {
    for (const Kind& kind : {Plant, PlantShooter, FireThrower, Trunk, Launcher}) {
        SCOPED_TRACE(kind.name);
        ShooterScene at(kind.scene, kind.name);
        at.enemy().speed = 0;
        at.player().ActivateInvincibility(1);
        // Those on the ground are touched from 1.2 to the left at height 1. The launcher, with its
        // top of 0, is touched from 2 below.
        Vec2 beside =
            kind.top > 0 ? Vec2{at.Position().x - 1.2f, 1} : Vec2{at.Position().x, at.Position().y - 2};
        // Pinned again before each frame, because gravity or a push would otherwise move the
        // player off. The loop ends as soon as the enemy is gone, since `beside` is only worth
        // holding until then.
        for (int frame = 0; frame < 10 && at.Alive(); ++frame) {
            at.Pin(beside);
            at.game.Step();
        }
        ExpectBeaten(at);
    }
}

// ---------------------------------------------------------------------------------------------------------
// The spitter

TEST(Plant, SeesThePlayerWindsUpAndSpitsASeedStraightAtItThatHurts) {
    ShooterScene at(Plant.scene, Plant.name);
    // The scene holds two spitters. With the other one gone, a seed or a loss of health can come
    // only from this one.
    at.game.world.Remove(*at.game.world.FindByPath("PlantRight"));
    int before = at.health();
    ASSERT_TRUE(at.StepUntilWindUp(3 * Second)) << "it never saw the player";
    // The wind-up has just begun in this frame, so the time to the seed is the length of the
    // warning the player gets.
    float woundUpAt = at.game.world.Time();
    Object* seed = at.StepUntilShot("Seed", Second);
    ASSERT_NE(seed, nullptr);
    EXPECT_NEAR(at.game.world.Time() - woundUpAt, 0.5f, 0.05f) << "the wind-up is too short to see";
    // The seed may strike and be removed during the next two frames; the Ref then turns false,
    // where the plain pointer would dangle.
    Ref<Object> shot = seed;
    at.game.Step(2);
    if (shot) {
        EXPECT_FLOAT_EQ(shot->Get<Body>()->Velocity().x, -7);
        EXPECT_TRUE(shot->Mirrored()) << "a seed to the left faces left";
    }
    EXPECT_TRUE(at.StepUntilHealthBelow(before, 2 * Second));
    EXPECT_TRUE(at.logs.errors.empty()) << at.logs.errors.front();
}

TEST(Plant, FacingEitherWaySpitsOnlyOnceEveryIdleTime) {
    // The sign of the speed is the side each one faces: -7 to the left, 7 to the right.
    for (auto [name, velocity] : {std::pair{"Plant", -7.0f}, std::pair{"PlantRight", 7.0f}}) {
        SCOPED_TRACE(name);
        ShooterScene at(Plant.scene, name);
        // The other spitter is taken away, and the player held where it stands, so that every seed is this
        // one's.
        at.game.world.Remove(
            *at.game.world.FindByPath(std::string(name) == "Plant" ? "PlantRight" : "Plant"));
        // Seeds keep hitting the held player for seven seconds; without this it would be hurt and
        // could be lost before the count is done.
        at.player().ActivateInvincibility(1);
        Vec2 stand = at.game.PlayerPosition();
        std::vector<float> times = at.ShotTimes("Seed", 7 * Second, [&] { at.Pin(stand); });
        // Seven seconds hold at least three spits 2 s apart, whatever the delay before the first.
        ASSERT_GE(times.size(), 3u);
        // Only the gaps are compared, so the time it takes to notice the player does not matter.
        for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 2, 0.05f);
        // Taken from the shot's own field, as a seed that has already struck has no velocity left
        // to compare.
        EXPECT_FLOAT_EQ(at.Shots("Seed").back()->Get<Bullet>()->xSpeed, velocity);
    }
}

TEST(Plant, CarriesOnWhenThePlayerIsLostMidAttackAndSpitsAtTheNextOne) {
    ShooterScene at(Plant.scene, Plant.name);
    at.game.world.Remove(*at.game.world.FindByPath("PlantRight"));
    ASSERT_TRUE(at.StepUntilWindUp(3 * Second));
    // Takes the player away between the wind-up and the spit, the moment at which the enemy would
    // be left with a target that no longer exists.
    PlayerManager::instance()->OnFalling();
    ASSERT_NE(at.StepUntilShot("Seed", Second), nullptr) << "the spit it wound up for";
    // Waits for the respawned player; the health is read only after this, so that whatever the
    // fall cost is not taken for a hit.
    ASSERT_GE(at.game.StepUntil([&] { return at.game.PlayerObject() != nullptr; }, 2 * Second), 0);
    int before = at.health();
    // Four seconds cover the 2 s between spits, the wind-up and the seed's flight.
    EXPECT_TRUE(at.StepUntilHealthBelow(before, 4 * Second)) << "it never shot the new player";
    EXPECT_TRUE(at.logs.errors.empty()) << at.logs.errors.front();
}

// ---------------------------------------------------------------------------------------------------------
// The lobber

TEST(PlantShooter, GuardsItsCircleBeforeItWakesAndLobsAPodOnAnArcThatHurts) {
    ShooterScene at(PlantShooter.scene, PlantShooter.name);
    at.game.Step(Second);
    EXPECT_FALSE(at.Attacking()) << "the player at the start is outside its circle";
    int before = at.health();
    at.game.PlacePlayer({7.5f, 1}); // where its pods come down
    ASSERT_GE(at.game.StepUntil([&] { return at.Attacking(); }, 10), 0);
    // It attacks although it is not yet active: watching its circle does not wait for the enemy to
    // wake.
    EXPECT_FALSE(at.enemy().IsActive());
    float woundUpAt = at.game.world.Time();
    Object* pod = at.StepUntilShot("SporePod", Second);
    ASSERT_NE(pod, nullptr);
    EXPECT_NEAR(at.game.world.Time() - woundUpAt, 0.55f, 0.05f);
    Vec2 v = pod->Get<Body>()->Velocity();
    EXPECT_NEAR(v.x, -5, 0.01f);
    // The tolerance on the upward speed allows for gravity having pulled at the pod for a frame;
    // the sideways speed is not affected by it.
    EXPECT_NEAR(v.y, 8, 0.2f);
    EXPECT_TRUE(at.StepUntilHealthBelow(before, 3 * Second)) << "the pod missed";
    EXPECT_TRUE(at.logs.errors.empty()) << at.logs.errors.front();
}

TEST(PlantShooter, LobsOnceEveryCooldownWhileThePlayerStaysInItsCircle) {
    ShooterScene at(PlantShooter.scene, PlantShooter.name);
    at.player().ActivateInvincibility(1);
    // Held inside the circle from the first frame on, with the height kept so that it neither
    // falls nor is pushed away.
    std::vector<float> times = at.ShotTimes("SporePod", 6 * Second, [&] { at.Pin({10, 0.9f}); });
    // With a wind-up of 0.55 s and a cooldown of 2.5 s the pods come at about 0.55, 3.05 and 5.55.
    // A fourth would be due near 8.05, after the six seconds.
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[1] - times[0], 2.5f, 0.05f);
    EXPECT_NEAR(times[2] - times[1], 2.5f, 0.05f);
}

TEST(PlantShooter, CarriesOnWhenThePlayerIsLostMidAttackAndLobsAtTheNextOne) {
    ShooterScene at(PlantShooter.scene, PlantShooter.name);
    at.game.PlacePlayer({9, 1});
    ASSERT_GE(at.game.StepUntil([&] { return at.Attacking(); }, 10), 0);
    PlayerManager::instance()->OnFalling();
    ASSERT_NE(at.StepUntilShot("SporePod", Second), nullptr);
    ASSERT_GE(at.game.StepUntil([&] { return at.game.PlayerObject() != nullptr; }, 2 * Second), 0);
    at.game.Step(Second);
    // The old player was lost inside the circle, so a detection that still held here would be a
    // leftover of it.
    EXPECT_FALSE(at.kind<Enemy_PlantShooter>().PlayerDetected()) << "the new player is at the start";
    at.game.PlacePlayer({9, 1});
    // Three seconds outlast the 2.5 s cooldown that may still be running from the pod above.
    EXPECT_GE(at.game.StepUntil([&] { return at.Attacking(); }, 3 * Second), 0);
    EXPECT_TRUE(at.logs.errors.empty()) << at.logs.errors.front();
}

// ---------------------------------------------------------------------------------------------------------
// The fire thrower

TEST(FireThrower, PatrolsAndLobsFireAtThePlayerInItsCircleWithoutStopping) {
    ShooterScene at(FireThrower.scene, FireThrower.name);
    at.game.Step(10);
    // Negative, so it sets out to the left, the side on which the player is placed.
    EXPECT_FLOAT_EQ(at.Velocity().x, -1.5f);
    int before = at.health();
    // Placed relative to where it is now, because it has been walking since the start.
    at.game.PlacePlayer({at.Position().x - 8.7f, 1}); // where its blobs come down
    ASSERT_GE(at.game.StepUntil([&] { return at.Attacking(); }, 30), 0);
    Object* glob = at.StepUntilShot("FireGlob", Second);
    ASSERT_NE(glob, nullptr);
    EXPECT_NEAR(glob->Get<Body>()->Velocity().x, -5, 0.01f);
    // The clip still plays and the patrol speed is unchanged in the same frame as the throw, so
    // the two go on together.
    EXPECT_TRUE(at.Attacking());
    EXPECT_FLOAT_EQ(at.Velocity().x, -1.5f) << "it stopped to throw";
    EXPECT_TRUE(at.StepUntilHealthBelow(before, 3 * Second)) << "the blob missed";
    EXPECT_TRUE(at.logs.errors.empty()) << at.logs.errors.front();
}

TEST(FireThrower, CarriesOnWhenThePlayerIsLostMidAttackAndThrowsAtTheNextOne) {
    ShooterScene at(FireThrower.scene, FireThrower.name);
    at.game.PlacePlayer({at.Position().x - 8, 1});
    ASSERT_GE(at.game.StepUntil([&] { return at.Attacking(); }, 30), 0);
    PlayerManager::instance()->OnFalling();
    ASSERT_NE(at.StepUntilShot("FireGlob", Second), nullptr);
    ASSERT_GE(at.game.StepUntil([&] { return at.game.PlayerObject() != nullptr; }, 2 * Second), 0);
    // Its position is read again, since it kept walking while the player was away; the old spot
    // could by now lie outside its circle.
    at.game.PlacePlayer({at.Position().x - 8, 1});
    EXPECT_NE(at.StepUntilShot("FireGlob", 4 * Second), nullptr);
    EXPECT_TRUE(at.logs.errors.empty()) << at.logs.errors.front();
}

// ---------------------------------------------------------------------------------------------------------
// The stump

TEST(Trunk, SeeingNoPlayerItWalksAndStandsInTurn) {
    ShooterScene at(Trunk.scene, Trunk.name);
    // It faces left, so a player on its right is out of its sight and the plain walk and rest can
    // be seen.
    at.game.PlacePlayer({20, 1}); // behind it
    at.game.Step(Second / 2);
    EXPECT_FLOAT_EQ(at.Velocity().x, -1.2f);
    ASSERT_GE(at.game.StepUntil([&] { return at.kind<Enemy_Trunk>().IsIdle(); }, 3 * Second), 0);
    // Two frames for the standing to show in the body's velocity.
    at.game.Step(2);
    EXPECT_EQ(at.Velocity().x, 0);
    float stoodAt = at.game.world.Time();
    ASSERT_GE(at.game.StepUntil([&] { return !at.kind<Enemy_Trunk>().IsIdle(); }, 2 * Second), 0);
    // The clock was read two frames, about 0.03 s, after it stood still, so the rest measures
    // slightly short, within the 0.05 allowed.
    EXPECT_NEAR(at.game.world.Time() - stoodAt, 1.5f, 0.05f);
    at.game.Step(2);
    // The same sign as before: the rest does not turn it round.
    EXPECT_FLOAT_EQ(at.Velocity().x, -1.2f);
}

TEST(Trunk, SeesThePlayerStandsAndSpitsAcornsAtItThatHurt) {
    ShooterScene at(Trunk.scene, Trunk.name);
    int before = at.health();
    ASSERT_TRUE(at.StepUntilWindUp(3 * Second));
    // The wind-up takes away its leave to move, which has to come back after the shot; the wait
    // further down checks that.
    EXPECT_FALSE(at.enemy().CanMove());
    float woundUpAt = at.game.world.Time();
    Object* acorn = at.StepUntilShot("Acorn", Second);
    ASSERT_NE(acorn, nullptr);
    EXPECT_NEAR(at.game.world.Time() - woundUpAt, 0.5f, 0.05f);
    EXPECT_EQ(at.Velocity().x, 0) << "it walked while it shot";
    // The acorn is looked at two frames after it is made, when its speed has been set on the body.
    at.game.Step(2);
    EXPECT_FLOAT_EQ(acorn->Get<Body>()->Velocity().x, -8);
    ASSERT_GE(at.game.StepUntil([&] { return at.enemy().CanMove(); }, Second), 0)
        << "its legs never came back";
    EXPECT_TRUE(at.StepUntilHealthBelow(before, 2 * Second));
    EXPECT_TRUE(at.logs.errors.empty()) << at.logs.errors.front();
}

// Between shots a stump holds still before a player more than 3 away, unless a wall at its back stops that.
TEST(Trunk, BetweenShotsAWallAtItsBackLeavesItsVelocityAsItWas) {
    for (auto [x, wallBehind] : {std::pair{29.4f, true}, std::pair{24.0f, false}}) {
        SCOPED_TRACE(wallBehind);
        ShooterScene at(Trunk.scene, Trunk.name);
        // Replaces the scene's stump with one at the chosen x and points `enemyObject` at it, so
        // that every helper of the scene follows the new one.
        at.game.world.Remove(*at.enemyObject);
        at.enemyObject = at.game.world.Instantiate("templates/enemies/trunk.yaml", {x, 0.7f});
        at.player().ActivateInvincibility(1);
        // A newly made enemy has to be awake as well as attacking before the time between shots is
        // reached.
        ASSERT_GE(at.game.StepUntil([&] { return at.enemy().IsActive() && at.Attacking(); }, 3 * Second), 0);
        // Leave to move comes back when the shot is over, which is the start of the time between
        // shots.
        ASSERT_GE(at.game.StepUntil([&] { return at.enemy().CanMove(); }, Second), 0);
        at.game.Step();
        // Makes sure that the chosen x really gives the case it is meant for: at 29.4 there is a
        // wall behind it, at 24 there is none.
        ASSERT_EQ(at.kind<Enemy_Trunk>().WallBehind(), wallBehind);
        // Neither 0 nor its walking speed of 1.2, so the next frame shows whether the stump set a
        // velocity of its own or left this one alone.
        at.enemyObject->Get<Body>()->SetVelocity({-0.8f, 0});
        at.game.Step();
        EXPECT_NEAR(at.Velocity().x, wallBehind ? -0.8f : 0, 0.01f);
    }
}

TEST(Trunk, CarriesOnWhenThePlayerIsLostMidAttackAndShootsTheNextOne) {
    ShooterScene at(Trunk.scene, Trunk.name);
    ASSERT_GE(at.game.StepUntil([&] { return at.Attacking(); }, Second), 0);
    PlayerManager::instance()->OnFalling();
    // The end of the attack must not depend on the player still being there, or the stump would
    // stand for good.
    ASSERT_GE(at.game.StepUntil([&] { return at.enemy().CanMove(); }, Second), 0) << "stuck without legs";
    ASSERT_GE(at.game.StepUntil([&] { return at.game.PlayerObject() != nullptr; }, 2 * Second), 0);
    int before = at.health();
    // `before` was read from the respawned player, so the drop has to come from a new acorn.
    EXPECT_TRUE(at.StepUntilHealthBelow(before, 4 * Second)) << "it never shot the new player";
    EXPECT_TRUE(at.logs.errors.empty()) << at.logs.errors.front();
}

// ---------------------------------------------------------------------------------------------------------
// The arrow launcher

TEST(ArrowLauncher, FiresStraightDownOnlyWhenThePlayerIsTheFirstThingBelowIt) {
    ShooterScene at(Launcher.scene, Launcher.name);
    at.game.Step(Second);
    // An empty list after a whole second, longer than the 0.55 s wind-up, means that no attack was
    // begun.
    EXPECT_TRUE(at.Shots("Arrow").empty()) << "it fired at nobody";
    at.game.PlacePlayer({20, 1}); // under the other one, the slab between them
    // Longer than the 2 s between its shots, so the silence is not merely a pause.
    at.game.Step(3 * Second);
    EXPECT_TRUE(at.Shots("Arrow").empty()) << "it fired through the slab";

    int before = at.health();
    at.game.PlacePlayer({10, 1});
    ASSERT_GE(at.game.StepUntil([&] { return at.Attacking(); }, 10), 0);
    // As with the lobber, the watch downwards runs before the enemy is active.
    EXPECT_FALSE(at.enemy().IsActive()) << "it watches before it wakes";
    float woundUpAt = at.game.world.Time();
    Object* arrow = at.StepUntilShot("Arrow", Second);
    ASSERT_NE(arrow, nullptr);
    EXPECT_NEAR(at.game.world.Time() - woundUpAt, 0.55f, 0.05f);
    // One frame for the arrow's speed to reach its body.
    at.game.Step();
    // A struck shot keeps still, so the velocity below means something only while the arrow has
    // not met anything.
    ASSERT_FALSE(arrow->Get<Bullet>()->isDestroyed);
    EXPECT_EQ(arrow->Get<Body>()->Velocity(), Vec2(0, -9));
    EXPECT_TRUE(at.StepUntilHealthBelow(before, Second));
    EXPECT_TRUE(at.logs.errors.empty()) << at.logs.errors.front();
}

TEST(ArrowLauncher, FiresOnceEveryIdleTimeAtAPlayerThatStaysBelow) {
    ShooterScene at(Launcher.scene, Launcher.name);
    at.player().ActivateInvincibility(1);
    // The player is held in the line of fire, as a knock from an arrow would otherwise move it out
    // from below.
    std::vector<float> times = at.ShotTimes("Arrow", 5 * Second, [&] { at.Pin({10, 0.9f}); });
    // Arrows come at about 0.55, 2.55 and 4.55; the next, near 6.55, falls after the five seconds.
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[1] - times[0], 2, 0.05f);
    EXPECT_NEAR(times[2] - times[1], 2, 0.05f);
}

TEST(ArrowLauncher, CarriesOnWhenThePlayerIsLostMidAttackAndFiresAtTheNextOne) {
    ShooterScene at(Launcher.scene, Launcher.name);
    at.game.PlacePlayer({10, 1});
    ASSERT_GE(at.game.StepUntil([&] { return at.Attacking(); }, 10), 0);
    PlayerManager::instance()->OnFalling();
    // The arrow comes although nobody is below any more: an attack once begun is carried through.
    ASSERT_NE(at.StepUntilShot("Arrow", Second), nullptr);
    ASSERT_GE(at.game.StepUntil([&] { return at.game.PlayerObject() != nullptr; }, 2 * Second), 0);
    // Lets the 2 s between shots run out while the new player is still away from the line of fire.
    at.game.Step(2 * Second);
    int before = at.health();
    // The respawned player does not start below it, so it is put there by hand.
    at.game.PlacePlayer({10, 1});
    EXPECT_TRUE(at.StepUntilHealthBelow(before, 3 * Second)) << "it never shot the new player";
    EXPECT_TRUE(at.logs.errors.empty()) << at.logs.errors.front();
}

} // namespace
} // namespace ff::test
