// The blue bird from its real template, under the ceiling of its test scene: the flap flight, its turn at
// walls and traps, its touch and how it is beaten.
#include "engine/physics/body.h"
#include "flier_arena.h"
#include "game/enemies/Enemy_BlueBird.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

constexpr float CeilingY = 5.5f; // underside of the scene's ceiling
constexpr float WallX = 30;      // near face of the scene's wall

using BlueBirdArena = FlierArena<Enemy_BlueBird>;

TEST(BlueBird, FlapsInAWaveBetweenTheGroundAndTheCeilingAndTurnsAtTheWall) {
    BlueBirdArena arena("bluebird.yaml");
    int flaps = 0;
    bool wasRising = true;
    float lowest = 100, highest = -100;
    for (int frame = 0; frame < Seconds(12); ++frame) {
        arena.game.Step();
        bool rising = arena.Velocity().y > 0;
        flaps += rising && !wasRising;
        wasRising = rising;
        lowest = std::min(lowest, arena.Position().y);
        highest = std::max(highest, arena.Position().y);
        ASSERT_LT(arena.Position().x, WallX);
    }
    EXPECT_GE(flaps, 20) << "a flap every half second";
    EXPECT_GT(lowest, 0.6f) << "it touched the ground";
    EXPECT_LT(highest, CeilingY - 0.4f) << "it touched the ceiling";
    EXPECT_GT(highest - lowest, 1.2f) << "it climbs and sinks";
    EXPECT_EQ(arena.enemy().FacingDirection(), -1) << "it did not turn at the wall";
    EXPECT_LT(arena.Velocity().x, 0) << "it flies back";
    EXPECT_EQ(arena.FirstError(), "");
}

// A trap ray and a wall ray finding something in the same frame give a single turn.
TEST(BlueBird, TurnsOnceWhenATrapAndAWallLieAheadTogether) {
    BlueBirdArena arena("bluebird.yaml");
    arena.enemyObject->SetPosition({WallX - 0.6f, 2.5f});
    arena.game.world.Instantiate("templates/traps/saw.yaml", {WallX + 0.5f, 2.5f}); // half sunk in the wall
    arena.game.Step();
    EXPECT_EQ(arena.enemy().FacingDirection(), -1);
    arena.game.Step();
    EXPECT_EQ(arena.enemy().FacingDirection(), -1) << "it turned back";
}

TEST(BlueBird, ItsTouchHurtsTheDinosaur) {
    BlueBirdArena arena("bluebird.yaml");
    int before = arena.health();
    arena.PlayerInto();
    arena.game.Step(2);
    EXPECT_EQ(arena.health(), before - 1);
}

TEST(BlueBird, AStompOrABiteBeatsItAndItDropsAFruit) {
    for (bool stomp : {true, false}) {
        SCOPED_TRACE(stomp ? "stomp" : "bite");
        BlueBirdArena arena("bluebird.yaml");
        arena.game.PlacePlayer({4, 1});
        if (stomp) {
            arena.Stomp();
        } else {
            // Level with the player's jaws, just ahead of it.
            arena.enemyObject->SetPosition(arena.game.PlayerPosition() + Vec2(1.1f, 0.2f));
            arena.player().OnAttack();
        }
        ASSERT_GE(arena.game.StepUntil([&] { return !arena.Alive(); }, 40), 0) << "it was not beaten";
        EXPECT_NE(arena.game.world.FindByPath("ThrownFruit"), nullptr) << "no fruit";
    }
}

// Every hit counts as one, whatever dealt it; one that does not beat it leaves it hanging where it was.
TEST(BlueBird, AHitThatDoesNotBeatItCostsOneAndLeavesItHangingInTheAir) {
    BlueBirdArena arena("bluebird.yaml");
    arena.kind().enemyHealth = 3;
    arena.game.Step(Seconds(0.3f));
    arena.enemy().Damage(100, true);
    EXPECT_EQ(arena.kind().enemyHealth, 2);
    EXPECT_FALSE(arena.kind().CanFly());
    arena.game.Step(Seconds(0.5f)); // the short knockback is over
    Vec2 hung = arena.Position();
    arena.game.Step(Seconds(2));
    EXPECT_NEAR(arena.Position().x, hung.x, 0.01f);
    EXPECT_NEAR(arena.Position().y, hung.y, 0.01f);
    EXPECT_EQ(arena.enemyObject->Get<Body>()->GravityScale(), 0);
}

TEST(BlueBird, FliesOnWhenThePlayerItHurtFallsAndStillHurtsTheOneThatComesBack) {
    BlueBirdArena arena("bluebird.yaml");
    arena.PlayerInto();
    arena.game.Step(2);
    arena.LoseAndRespawnPlayer();
    arena.game.Step(Seconds(1));
    ASSERT_TRUE(arena.Alive());
    int before = arena.health();
    arena.PlayerInto();
    arena.game.Step(2);
    EXPECT_EQ(arena.health(), before - 1);
    arena.game.Step(Seconds(1.2f)); // out of the hit's protection
    arena.Stomp();
    ASSERT_GE(arena.game.StepUntil([&] { return !arena.Alive(); }, 40), 0);
    EXPECT_EQ(arena.FirstError(), "");
}

} // namespace
} // namespace ff::test
