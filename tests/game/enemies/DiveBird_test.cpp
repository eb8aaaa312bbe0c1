// The dive bird from its real template: its flight, the dive that homes for a second and then flies
// straight, its invincibility while diving and the explosion that ends it.
#include "engine/physics/body.h"
#include "flier_arena.h"
#include "game/enemies/Enemy_DiveBird.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

using DiveBirdArena = FlierArena<Enemy_DiveBird>;

// Finds the explosion by name in the world, so it answers only for as long as that object exists;
// the tests ask right after the bird has gone.
bool Exploded(const DiveBirdArena& arena) {
    return arena.game.world.FindByPath("DiveBirdExplosion") != nullptr;
}
// Divides by the length, so v must not be zero; it is used on the velocity of a bird still in its
// dive.
Vec2 Direction(Vec2 v) { return v / Length(v); }

TEST(DiveBird, FlapsAlongInItsBandUntilTheDinosaurComesNear) {
    DiveBirdArena arena("divebird.yaml");
    // Both start far outside the band on the wrong side, so the first frame's height replaces
    // them.
    float lowest = 100, highest = -100;
    for (int frame = 0; frame < Seconds(6); ++frame) {
        arena.game.Step();
        lowest = std::min(lowest, arena.Position().y);
        highest = std::max(highest, arena.Position().y);
    }
    EXPECT_GT(lowest, 1.5f);
    EXPECT_LT(highest, 7.5f);
    EXPECT_GT(arena.Position().x, 30) << "it flew on";
    EXPECT_FALSE(arena.kind().IsDiving());
    EXPECT_EQ(arena.FirstError(), "");
}

// Seen behind it, the dinosaur makes it turn at once; the dive itself moves from the next frame on.
TEST(DiveBird, TurnsToTheDinosaurInTheFrameItSeesItAndDivesFromTheNext) {
    DiveBirdArena arena("divebird.yaml");
    // With no gravity and no speed of its own, any velocity the bird shows comes from the dive,
    // which allows the exact comparison with zero below.
    arena.enemyObject->Get<Body>()->SetGravityScale(0);
    arena.enemyObject->Get<Body>()->SetVelocity({0, 0});
    // One unit left and 2.5 below: the bird has to turn to -1, and the dive's velocity must be
    // negative in both axes.
    arena.game.PlayerObject()->SetPosition(arena.Position() + Vec2(-1, -2.5f));
    arena.game.PlayerBody().SetGravityScale(0);
    arena.game.Step();
    ASSERT_TRUE(arena.kind().IsDiving());
    EXPECT_TRUE(arena.enemy().invincible);
    EXPECT_EQ(arena.enemy().FacingDirection(), -1);
    EXPECT_EQ(arena.Velocity(), Vec2(0, 0));
    arena.game.Step();
    // Aimed straight along (-1, -2.5), a speed of 10 would split into about -3.7 across and -9.3
    // down; only the length and the signs are checked.
    EXPECT_NEAR(Length(arena.Velocity()), 10, 0.01f);
    EXPECT_LT(arena.Velocity().x, 0);
    EXPECT_LT(arena.Velocity().y, 0);
}

// The dinosaur is kept ahead of the bird for a second and then moved behind it.
TEST(DiveBird, HomesOnTheDinosaurForASecondThenFliesStraightOn) {
    DiveBirdArena arena("divebird.yaml");
    Object* player = arena.game.PlayerObject();
    arena.game.PlayerBody().SetGravityScale(0);
    player->SetPosition(arena.Position() + Vec2(2, -2));
    arena.game.Step();
    ASSERT_TRUE(arena.kind().IsDiving());
    for (int frame = 0; frame < Seconds(0.9f); ++frame) {
        // Placed relative to the bird in each of the 54 frames, the target stays 4 ahead while its
        // height climbs from 1 below to about 0.77 above, passing level at frame 30. Only a bird
        // that keeps homing ends up moving upwards.
        player->SetPosition(arena.Position() + Vec2(4, frame / 30.0f - 1));
        arena.game.Step();
    }
    // The frame that began the dive and the 54 of the loop make 55, still short of the 60 in a
    // second.
    EXPECT_FALSE(arena.kind().HasLockedDirection());
    EXPECT_GT(arena.Velocity().y, 0) << "the dive did not bend up after the dinosaur";
    arena.game.StepUntil([&] { return arena.kind().HasLockedDirection(); }, Seconds(0.3f));
    Vec2 locked = arena.kind().LockedDirection();
    // Behind and below the bird, where a dive that still homed would swing round within the ten
    // frames.
    player->SetPosition(arena.Position() + Vec2(-5, -2));
    arena.game.Step(10);
    ASSERT_TRUE(arena.Alive());
    EXPECT_NEAR(Direction(arena.Velocity()).x, locked.x, 1e-3f);
    EXPECT_NEAR(Direction(arena.Velocity()).y, locked.y, 1e-3f);
}

TEST(DiveBird, ADiveIntoTheDinosaurHurtsItAndTheBirdExplodesWithoutFruit) {
    DiveBirdArena arena("divebird.yaml");
    int before = arena.health();
    arena.game.PlacePlayer({arena.Position().x + 2, 1});
    ASSERT_GE(arena.game.StepUntil([&] { return !arena.Alive(); }, Seconds(2)), 0) << "it never exploded";
    // Exactly one point: the touch and the explosion together must not cost two.
    EXPECT_EQ(arena.health(), before - 1);
    EXPECT_TRUE(Exploded(arena));
    // The missing fruit tells this end from a beaten bird, which throws one.
    EXPECT_EQ(arena.game.world.FindByPath("ThrownFruit"), nullptr);
    EXPECT_EQ(arena.FirstError(), "");
}

TEST(DiveBird, WhileDivingItShrugsOffEveryHitButBeforeItAStompBeatsIt) {
    {
        DiveBirdArena arena("divebird.yaml");
        arena.game.PlayerBody().SetGravityScale(0);
        arena.game.PlayerObject()->SetPosition(arena.Position() + Vec2(3, -2.5f));
        arena.game.Step();
        ASSERT_TRUE(arena.kind().IsDiving());
        arena.enemy().Damage(5, true); // the fossil passes invincibility elsewhere, but not here
        arena.enemy().Damage(100, false);
        // It has a single point of health, so either hit would have been fatal had it counted.
        EXPECT_EQ(arena.enemy().enemyHealth, 1);
        arena.game.Step();
        EXPECT_NEAR(Length(arena.Velocity()), 10, 0.01f) << "the dive goes on";
    }
    {
        // Blind to the dinosaur, so that it never dives.
        DiveBirdArena arena("blind.yaml", {{"blind.yaml", R"(
include: [flat.yaml]
objects:
  - template: templates/enemies/divebird.yaml
    position: [20, 4]
    components: [{ type: Enemy_DiveBird, startDelay: 0, checkRadius: 0 }]
)"}});
        // From 1.4 above at 12 units a second the player needs about 7 frames to arrive, well
        // inside the 30 allowed.
        arena.Stomp(1.4f);
        ASSERT_GE(arena.game.StepUntil([&] { return !arena.Alive(); }, 30), 0);
        EXPECT_FALSE(Exploded(arena));
        EXPECT_NE(arena.game.world.FindByPath("ThrownFruit"), nullptr) << "beaten, it drops its fruit";
    }
}

TEST(DiveBird, ADinosaurLostInMidDiveLeavesItOnItsLastCourseAndTheNextOneIsDivedAtToo) {
    DiveBirdArena arena("divebird.yaml");
    arena.game.PlayerBody().SetGravityScale(0);
    arena.game.PlayerObject()->SetPosition(arena.Position() + Vec2(3, -2.5f));
    // The first frame only turns the bird, so it takes more than one for the dive to be moving.
    arena.game.Step(3);
    ASSERT_TRUE(arena.kind().IsDiving());
    PlayerManager::instance()->OnFalling();
    arena.game.Step(); // the player goes at the end of this frame
    // Read after the frame in which the player is lost, so this is the last course the bird could
    // have taken from it.
    Vec2 course = arena.Velocity();
    arena.game.Step(3);
    ASSERT_TRUE(arena.Alive());
    EXPECT_NEAR(arena.Velocity().x, course.x, 1e-3f);
    EXPECT_NEAR(arena.Velocity().y, course.y, 1e-3f);
    ASSERT_GE(arena.game.StepUntil([&] { return !arena.Alive(); }, Seconds(2)), 0)
        << "it never hit the ground";
    EXPECT_TRUE(Exploded(arena));

    arena.game.StepUntil([&] { return arena.game.PlayerObject() != nullptr; }, Seconds(3));
    arena.game.WaitUntilReady();
    // The arena's own bird has exploded and its reference is empty, so kind(), Position() and the
    // like can't be used from here on; the second bird is followed by hand.
    Object* second = arena.game.world.Instantiate("templates/enemies/divebird.yaml", {30, 4});
    // The Ref empties when the bird is destroyed, which the plain pointer can't show.
    Ref<Object> bird = second;
    ASSERT_GE(arena.game.StepUntil([&] { return second->Get<Enemy_DiveBird>()->IsActive(); }, 150), 0);
    arena.game.PlacePlayer({32, 1});
    ASSERT_GE(arena.game.StepUntil([&] { return !bird.Get(); }, Seconds(3)), 0) << "it never dived";
    EXPECT_EQ(arena.FirstError(), "");
}

} // namespace
} // namespace ff::test
