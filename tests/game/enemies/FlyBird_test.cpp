// The fly bird from its real template: every hit costs one and holds it still for five seconds, it turns
// back to its first facing at a single perch, and it carries on when the dinosaur is lost.
#include "flier_arena.h"
#include "game/enemies/Enemy_FlyBird.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

using FlyBirdArena = FlierArena<Enemy_FlyBird>;

TEST(FlyBird, EveryHitCostsOneWhateverItWasAndHoldsItStillForFiveSeconds) {
    FlyBirdArena arena("flybird.yaml");
    arena.enemy().Damage(100, false); // the invincible dinosaur's touch, or droppings
    EXPECT_EQ(arena.enemy().enemyHealth, 2);
    arena.game.Step(Seconds(0.3f)); // its short knockback
    Vec2 held = arena.Position();
    arena.game.PlacePlayer({held.x, 1}); // right under it
    arena.game.Step(Seconds(4.4f));
    EXPECT_FALSE(arena.kind().IsSwooping()) << "it looked while held";
    EXPECT_LT(Distance(arena.Position(), held), 0.01f);
    ASSERT_GE(arena.game.StepUntil([&] { return arena.kind().IsSwooping(); }, Seconds(1)), 0);

    arena.enemy().Damage(5, true);
    EXPECT_EQ(arena.enemy().enemyHealth, 1);
    arena.Stomp();
    ASSERT_GE(arena.game.StepUntil([&] { return !arena.Alive(); }, 40), 0) << "the third hit did not beat it";
    EXPECT_NE(arena.game.world.FindByPath("ThrownFruit"), nullptr);
}

TEST(FlyBird, ItsTouchHurtsAndHitPlayerOnlyCountsACooldown) {
    FlyBirdArena arena("flybird.yaml");
    int before = arena.health();
    arena.game.PlacePlayer({14, 1});
    ASSERT_GE(arena.game.StepUntil([&] { return arena.health() < before; }, Seconds(2)), 0);
    arena.kind().HitPlayer();
    EXPECT_FALSE(arena.kind().CanCauseDamage());
    arena.game.Step(Seconds(1.6f));
    EXPECT_TRUE(arena.kind().CanCauseDamage());
}

// Both perches on one spot: the swoop to the left turns it, and it turns back once it rests.
TEST(FlyBird, WithItsTwoPerchesTogetherItFacesItsFirstWayAgainWhenItRests) {
    FlyBirdArena arena("flybird-one-perch.yaml", {{"flybird-one-perch.yaml", R"(
include: [flat.yaml]
objects:
  - template: templates/enemies/flybird.yaml
    name: FlyBirdPerch
    position: [14, 3.5]
    children:
      - { name: FlyBird, components: [{ type: Enemy_FlyBird, startDelay: 0 }] }
      - { name: Perch2, position: [0, 0] }
)"}});
    ASSERT_EQ(arena.enemy().FacingDirection(), 1);
    arena.game.PlacePlayer({11.5f, 1});
    ASSERT_GE(arena.game.StepUntil([&] { return arena.kind().IsSwooping(); }, 30), 0);
    arena.game.PlacePlayer({0, 1});
    ASSERT_GE(arena.game.StepUntil([&] { return arena.kind().IsResting(); }, Seconds(4)), 0);
    EXPECT_EQ(arena.enemy().FacingDirection(), 1);
    EXPECT_LT(Distance(arena.Position(), {14, 3.5f}), 0.1f);
}

TEST(FlyBird, ADinosaurLostInMidSwoopIsForgottenAndTheNextOneIsSwoopedAt) {
    FlyBirdArena arena("flybird.yaml");
    arena.game.PlacePlayer({12, 1});
    ASSERT_GE(arena.game.StepUntil([&] { return arena.kind().IsSwooping(); }, 30), 0);
    arena.LoseAndRespawnPlayer();
    ASSERT_GE(arena.game.StepUntil([&] { return arena.kind().CanBeAggresive(); }, Seconds(4)), 0);
    arena.game.Step(Seconds(2.1f));
    arena.game.PlacePlayer({arena.Position().x + 2, 1});
    ASSERT_GE(arena.game.StepUntil([&] { return arena.kind().IsSwooping(); }, Seconds(1)), 0);
    EXPECT_EQ(arena.FirstError(), "");
}

} // namespace
} // namespace ff::test
