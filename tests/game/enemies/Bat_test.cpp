// The bat from its real template: the swoop to a fixed point, the slow way back to a perch, the rest, its
// touch, how it is beaten and how it carries on when the dinosaur is lost.
#include "engine/graphics/sprite.h"
#include "flier_arena.h"
#include "game/enemies/Enemy_Bat.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

const Vec2 Perch1{14, 4}, Perch2{18, 4};

using BatArena = FlierArena<Enemy_Bat>;

// Both perches count, since the bat may come back to either one. The 0.1 margin allows for a stop
// slightly off the exact point.
bool AtAPerch(Vec2 at) { return Distance(at, Perch1) < 0.1f || Distance(at, Perch2) < 0.1f; }

TEST(Bat, RestsAtItsFirstPerchWithTheMarkersHidden) {
    BatArena arena("bat.yaml");
    arena.game.Step(Seconds(1));
    EXPECT_LT(Distance(arena.Position(), Perch1), 0.01f);
    // The marker objects must still be found by their paths; only their sprites are switched off.
    for (const char* perch : {"BatRoost/Perch1", "BatRoost/Perch2"})
        EXPECT_FALSE(arena.game.world.FindByPath(perch)->Get<Sprite>()->Enabled()) << perch;
}

TEST(Bat, SwoopsToWhereItSawTheDinosaurComesBackAtHalfSpeedAndRestsBeforeTheNextSwoop) {
    BatArena arena("bat.yaml");
    arena.game.PlacePlayer({11, 1});
    ASSERT_GE(arena.game.StepUntil([&] { return arena.kind().IsSwooping(); }, 30), 0);
    // This is a copy, taken before the dinosaur is moved away, so the later checks compare with
    // the old spot even if the bat picks a new destination.
    Vec2 seenAt = arena.kind().Destination();
    EXPECT_LT(Distance(seenAt, arena.game.PlayerPosition()), 0.3f);
    arena.game.PlacePlayer({0, 1}); // gone: the swoop goes on to where it was
    ASSERT_GE(arena.game.StepUntil([&] { return !arena.kind().IsSwooping(); }, Seconds(2)), 0);
    EXPECT_LT(Distance(arena.Position(), seenAt), 0.1f);
    // The speed drops to 3 as soon as the swoop ends and is back at 6 once the rest begins, before
    // another swoop starts.
    EXPECT_FLOAT_EQ(arena.kind().Speed(), 3);
    ASSERT_GE(arena.game.StepUntil([&] { return arena.kind().IsResting(); }, Seconds(3)), 0);
    EXPECT_TRUE(AtAPerch(arena.Position()));
    EXPECT_FLOAT_EQ(arena.kind().Speed(), 6);
    float restedAt = arena.game.world.Time();
    // The bat's own x is used because the perch it chose is not fixed. With a target already below
    // it, only the rest can hold the next swoop back.
    arena.game.PlacePlayer({arena.Position().x, 1}); // right under it while it rests
    // The limit of 3 seconds is longer than the expected rest of 2, so a swoop at 2.5 seconds
    // still reaches the timing check below and fails there.
    ASSERT_GE(arena.game.StepUntil([&] { return arena.kind().IsSwooping(); }, Seconds(3)), 0);
    EXPECT_NEAR(arena.game.world.Time() - restedAt, 2, 0.05f) << "it swooped before its rest was over";
    EXPECT_EQ(arena.FirstError(), "");
}

TEST(Bat, ASwoopOntoTheDinosaurHurtsIt) {
    BatArena arena("bat.yaml");
    int before = arena.health();
    arena.game.PlacePlayer({14, 1});
    ASSERT_GE(arena.game.StepUntil([&] { return arena.health() < before; }, Seconds(2)), 0);
    EXPECT_EQ(arena.health(), before - 1);
}

TEST(Bat, AStompOrABiteBeatsIt) {
    // Each way of beating the bat gets a fresh arena, because the first pass leaves its bat
    // beaten.
    for (bool stomp : {true, false}) {
        SCOPED_TRACE(stomp ? "stomp" : "bite");
        BatArena arena("bat.yaml");
        arena.game.PlacePlayer({4, 1});
        if (stomp) {
            arena.Stomp();
        } else {
            arena.enemyObject->SetPosition(arena.game.PlayerPosition() + Vec2(1.1f, 0.2f));
            arena.player().OnAttack();
        }
        ASSERT_GE(arena.game.StepUntil([&] { return !arena.Alive(); }, 40), 0) << "it was not beaten";
        EXPECT_NE(arena.game.world.FindByPath("ThrownFruit"), nullptr) << "no fruit";
    }
}

TEST(Bat, ADinosaurLostInMidSwoopLeavesTheSwoopToRunItsCourseAndTheNextOneIsSwoopedAt) {
    BatArena arena("bat.yaml");
    arena.game.PlacePlayer({11, 1});
    ASSERT_GE(arena.game.StepUntil([&] { return arena.kind().IsSwooping(); }, 30), 0);
    Vec2 seenAt = arena.kind().Destination();
    PlayerManager::instance()->OnFalling();
    // With the dinosaur lost, the bat must still arrive at the copied point, which shows that the
    // swoop needs no living target.
    ASSERT_GE(arena.game.StepUntil([&] { return !arena.kind().IsSwooping(); }, Seconds(2)), 0);
    EXPECT_LT(Distance(arena.Position(), seenAt), 0.1f) << "the swoop did not run to its end";
    arena.game.StepUntil([&] { return arena.game.PlayerObject() != nullptr; }, Seconds(3));
    arena.game.WaitUntilReady();
    ASSERT_GE(arena.game.StepUntil([&] { return arena.kind().CanBeAggresive(); }, Seconds(4)), 0);
    // Waiting 2.1 seconds outlasts the 2 second rest, so the swoop below has to start within one
    // second of the dinosaur being placed.
    arena.game.Step(Seconds(2.1f));
    arena.game.PlacePlayer({arena.Position().x - 2, 1});
    ASSERT_GE(arena.game.StepUntil([&] { return arena.kind().IsSwooping(); }, Seconds(1)), 0);
    EXPECT_LT(Distance(arena.kind().Destination(), arena.game.PlayerPosition()), 0.3f);
    EXPECT_EQ(arena.FirstError(), "");
}

} // namespace
} // namespace ff::test
