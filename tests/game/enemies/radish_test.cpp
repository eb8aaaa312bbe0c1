// The radish from its real template: the hover, the free first blow that grounds it, a health a blow on the
// ground, the lift-off after its aggro time or the ceiling that keeps it down, and a player that fell.
#include "enemy_scene.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/enemies/Enemy_Radish.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

constexpr float StandingY = 0.95f;
constexpr float GroundedY = 0.68f; // its middle standing on the ground

struct RadishScene : EnemyScene {
    RadishScene() : EnemyScene("radish.yaml") {}
    Object& object() const { return At("Radish"); }
    Enemy_Radish& radish() const { return *object().Get<Enemy_Radish>(); }
    bool Alive() const { return game.world.FindByPath("Radish") != nullptr; }
    Vec2 Position() const { return object().Position(); }
    std::string State() const { return object().Get<Animator>()->State(); }
    void WaitUntilLanded() {
        if (game.StepUntil([&] { return Position().y < GroundedY + 0.05f; }, Frames(1)) < 0)
            throw std::logic_error("it never landed");
    }
};

TEST(Radish, HoversBobbingAboutItsGroundDistanceUp) {
    RadishScene scene;
    float low = 100, high = -100;
    scene.game.Step(Frames(1));
    for (int frame = 0; frame < Frames(3); ++frame) {
        scene.game.Step();
        low = std::min(low, scene.Position().y);
        high = std::max(high, scene.Position().y);
    }
    EXPECT_GT(low, 1.6f);
    EXPECT_LT(high, 2.9f);
    EXPECT_FALSE(scene.radish().Grounded());
    EXPECT_EQ(scene.State(), "hover");
}

TEST(Radish, AStompOnItHoveringCostsNothingAndDropsItThenABiteOnTheGroundCostsExactlyOne) {
    RadishScene scene;
    scene.game.Step(Frames(1));
    Vec2 at = scene.Position();
    scene.Throw({at.x, at.y + 2.8f}, {0, -FastestFall});
    ASSERT_GE(scene.game.StepUntil([&] { return scene.radish().Grounded(); }, 40), 0) << "no stomp";
    EXPECT_EQ(scene.radish().enemyHealth, 2) << "the first blow cost health";
    scene.Throw({at.x - 6, StandingY}, {0, 0}); // off before the bounce brings it down on the radish again
    scene.WaitUntilLanded();
    scene.game.Step(Frames(0.8f)); // its pause after the drop, which turned it about as it fell
    EXPECT_EQ(scene.State(), "walk");

    scene.radish().speed = 0;
    scene.game.Step(2);
    scene.game.PlacePlayer({scene.Position().x - 1.6f, StandingY});
    ASSERT_EQ(scene.player().FacingDirection(), 1);
    scene.player().OnAttack(); // a bite of 5 costs 1 on the ground
    scene.game.Step(5);
    EXPECT_EQ(scene.radish().enemyHealth, 1);
    scene.game.Step(Frames(0.5f));
    scene.radish().Damage(100, false);
    scene.game.Step(10);
    EXPECT_FALSE(scene.Alive());
    EXPECT_TRUE(scene.logs.errors.empty()) << scene.FirstError();
}

TEST(Radish, AfterItsAggroTimeItWhirlsUpAgainUnlessACeilingKeepsItDown) {
    RadishScene scene;
    scene.radish().Damage(1, false);
    scene.WaitUntilLanded();
    scene.game.Step(Frames(3.5f));
    EXPECT_TRUE(scene.radish().Grounded());
    scene.game.Step(Frames(0.6f));
    EXPECT_FALSE(scene.radish().Grounded());
    scene.game.Step(Frames(1));
    EXPECT_GT(scene.Position().y, 1.4f) << "it did not rise";

    RadishScene low;
    low.radish().speed = 0;
    low.object().SetPosition({42, 1.2f});
    low.radish().Damage(1, false);
    low.WaitUntilLanded();
    low.game.Step(Frames(5));
    EXPECT_TRUE(low.radish().Grounded()) << "it rose into the ceiling";
    EXPECT_LT(low.Position().y, GroundedY + 0.1f);
}

TEST(Radish, ItsTouchHurtsAndAFallenPlayerIsForgottenUntilTheNextOneComes) {
    RadishScene scene;
    scene.game.Step(Frames(1));
    int before = scene.health();
    scene.game.PlacePlayer({scene.Position().x, StandingY});
    scene.game.Step(Frames(0.5f));
    EXPECT_LT(scene.health(), before) << "its touch did not hurt";
    scene.Fall();
    scene.radish().Damage(1, false); // knocked down with no player to be knocked away from
    scene.game.Step(Frames(0.5f));
    EXPECT_TRUE(scene.radish().Grounded());
    scene.WaitForRespawn();
    scene.game.Step(Frames(1.5f));
    before = scene.health();
    scene.game.PlacePlayer({scene.Position().x + 0.3f, StandingY});
    scene.game.Step(5);
    EXPECT_LT(scene.health(), before) << "it did not hurt the new player";
    EXPECT_TRUE(scene.logs.errors.empty()) << scene.FirstError();
}

} // namespace
} // namespace ff::test
