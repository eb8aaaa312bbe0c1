// The bee from its real template: its patrol in order, the chase that ends only with a shot, the sting it
// drops from right over the dinosaur, its rest, and how it carries on when the dinosaur is lost.
#include "engine/physics/body.h"
#include "flier_arena.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/Enemy_bee.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace ff::test {
namespace {

using BeeArena = FlierArena<Enemy_bee>;

// Counts the bullets present in the world now, not the shots fired so far: a sting that has been
// removed no longer counts.
size_t Stings(const BeeArena& arena) { return arena.game.world.FindAllByType<Bullet>().size(); }

TEST(Bee, PatrolsItsPointsInOrderAndRoundAgain) {
    BeeArena arena("bee.yaml");
    std::vector<int> visited{arena.kind().IdlePointIndex()};
    // One round is 4 + 4 + 8 = 16 units, or 8 seconds at speed 2. In 14 seconds the bee covers 28
    // units, enough for the index to wrap round.
    for (int frame = 0; frame < Seconds(14); ++frame) {
        arena.game.Step();
        if (arena.kind().IdlePointIndex() != visited.back()) visited.push_back(arena.kind().IdlePointIndex());
    }
    ASSERT_GE(visited.size(), 6u) << "legs of 4, 4 and 8 units at 2 units a second";
    // The remainder makes 0 follow 2, as in 0, 1, 2, 0. A skipped point or a reversed patrol, such
    // as 0 then 2, fails.
    for (size_t i = 1; i < visited.size(); ++i) EXPECT_EQ(visited[i], (visited[i - 1] + 1) % 3) << i;
    EXPECT_EQ(arena.enemy().FacingDirection(), 1) << "it never turns";
    EXPECT_EQ(arena.FirstError(), "");
}

TEST(Bee, ChasesTheDinosaurEvenOutOfItsCircleDropsAStingFromAboveItAndRestsWhereItShot) {
    BeeArena arena("bee.yaml");
    int before = arena.health();
    arena.game.PlacePlayer({arena.Position().x - 2, 1});
    ASSERT_GE(arena.game.StepUntil([&] { return arena.kind().IsChasing(); }, 10), 0);
    arena.game.PlacePlayer({arena.Position().x - 7, 1}); // out of its circle: the chase goes on
    // Stepping stops at the first frame with a sting, so the positions read next are those at the
    // shot.
    ASSERT_GE(arena.game.StepUntil([&] { return Stings(arena) > 0; }, Seconds(4)), 0) << "it never shot";
    Vec2 player = arena.game.PlayerPosition();
    EXPECT_LT(std::abs(arena.Position().x - player.x), 0.2f) << "it shot from aside";
    EXPECT_NEAR(arena.Position().y, player.y + 3, 0.3f);
    Bullet* sting = arena.game.world.FindByType<Bullet>();
    // The sting has no sideways speed, so the bee has to be right above its target when it drops
    // it.
    EXPECT_EQ(sting->xSpeed, 0);
    EXPECT_EQ(sting->ySpeed, -8);
    EXPECT_TRUE(arena.kind().IsResting());
    EXPECT_FALSE(arena.kind().IsChasing());
    ASSERT_GE(arena.game.StepUntil([&] { return arena.health() < before; }, Seconds(1)), 0)
        << "the sting missed";
    Vec2 shotFrom = arena.Position();
    // Moving the dinosaur far off keeps a new chase from being mistaken for the patrol.
    arena.game.PlacePlayer({0, 1});
    arena.game.Step(Seconds(1.5f));
    EXPECT_LT(Distance(arena.Position(), shotFrom), 0.01f) << "it did not rest where it shot";
    // The bee has 2.5 seconds in all since its position was noted. Covering 0.5 units at speed 2
    // takes 0.25 seconds, so it must set off by about 2.25.
    arena.game.Step(Seconds(1));
    EXPECT_GT(Distance(arena.Position(), shotFrom), 0.5f) << "it did not patrol on";
    EXPECT_EQ(Stings(arena), 0u) << "a second sting";
    EXPECT_EQ(arena.FirstError(), "");
}

TEST(Bee, AStompBeatsIt) {
    BeeArena arena("bee.yaml");
    arena.game.PlacePlayer({4, 1});
    arena.Stomp();
    ASSERT_GE(arena.game.StepUntil([&] { return !arena.Alive(); }, 40), 0);
    EXPECT_NE(arena.game.world.FindByPath("ThrownFruit"), nullptr);
}

TEST(Bee, ADinosaurLostInMidChaseLeavesItWaitingAndItChasesAndStingsTheOneThatComesBack) {
    BeeArena arena("bee.yaml");
    arena.game.PlacePlayer({arena.Position().x - 2, 1});
    ASSERT_GE(arena.game.StepUntil([&] { return arena.kind().IsChasing(); }, 10), 0);
    arena.LoseAndRespawnPlayer();
    // Checked before any further step, so the chase must have lasted through the loss and return
    // rather than started afresh.
    ASSERT_TRUE(arena.kind().IsChasing());
    // The dinosaur is not placed near the bee this time, so the longer limit leaves time to fly to
    // wherever it came back.
    ASSERT_GE(arena.game.StepUntil([&] { return Stings(arena) > 0; }, Seconds(8)), 0) << "it never shot";
    EXPECT_LT(std::abs(arena.Position().x - arena.game.PlayerPosition().x), 0.2f);
    EXPECT_EQ(arena.FirstError(), "");
}

} // namespace
} // namespace ff::test
