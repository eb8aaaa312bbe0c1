// The water lurker from its real template in its pool: the snap at a player over its area, the cooldown,
// the jaws that hurt only around the snap, sounds and shakes only near, and a player lost mid-snap.
#include "enemy_scene.h"
#include "engine/animation/animator.h"
#include "game/enemies/Enemy_WaterEater.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

constexpr float LurkerX = 12.5f;
const Vec2 OverIt{LurkerX, 1.2f}; // in its area and in reach of its jaws

struct LurkerScene : EnemyScene {
    LurkerScene() : EnemyScene("water-eater.yaml") {}
    Object& object() const { return At("WaterEater"); }
    Enemy_WaterEater& lurker() const { return *object().Get<Enemy_WaterEater>(); }
    Animator& anim() const { return *object().Get<Animator>(); }
    bool JawsLive() const { return At("WaterEater/Jaws").ActiveSelf(); }
    /// Holds the player still at `at` for `frames`.
    void Hold(Vec2 at, int frames) {
        for (int frame = 0; frame < frames && game.PlayerObject(); ++frame) {
            Throw(at, {0, 0});
            game.Step();
        }
    }
};

TEST(WaterEater, SnapsAtAPlayerOverItsAreaWithItsJawsLiveOnlyAroundTheSnapAndNotAgainForTwoSeconds) {
    LurkerScene scene;
    EXPECT_EQ(scene.anim().State(), "lurk");
    EXPECT_FALSE(scene.JawsLive());
    int before = scene.health();
    scene.Hold(OverIt, 2);
    EXPECT_EQ(scene.anim().State(), "snap");
    EXPECT_FALSE(scene.lurker().CanAttack());
    scene.Hold(OverIt, Frames(0.25f));
    EXPECT_FALSE(scene.JawsLive()) << "the jaws hurt before they rose";
    EXPECT_EQ(scene.health(), before);
    scene.Hold(OverIt, Frames(0.2f));
    EXPECT_LT(scene.health(), before) << "the snap did not hurt";

    // Out and back in within the cooldown: no new snap.
    scene.Hold({LurkerX - 9, 1.2f}, Frames(1));
    EXPECT_EQ(scene.anim().State(), "lurk");
    scene.Hold(OverIt, 2);
    EXPECT_EQ(scene.anim().State(), "lurk") << "it snapped within its cooldown";
    scene.Hold({LurkerX - 9, 1.2f}, Frames(0.8f));
    EXPECT_TRUE(scene.lurker().CanAttack());
    scene.Hold(OverIt, 2);
    EXPECT_EQ(scene.anim().State(), "snap");
    EXPECT_TRUE(scene.logs.errors.empty()) << scene.FirstError();
}

TEST(WaterEater, ItsCrunchAndShakeComeOnlyWhileThePlayerIsWithinItsRadius) {
    LurkerScene scene;
    scene.game.PlacePlayer({-6, 0.95f}); // 18.5 away
    scene.Played();
    scene.Shaken();
    scene.anim().SetTrigger("Attack");
    scene.game.Step(Frames(1.4f));
    EXPECT_FALSE(scene.lurker().PlayerInRange());
    EXPECT_EQ(EnemyScene::Count(scene.Played(), "water_snap"), 0);
    EXPECT_FALSE(scene.Shaken());

    scene.game.PlacePlayer({LurkerX - 6, 0.95f});
    scene.Played();
    scene.anim().SetTrigger("Attack");
    scene.game.Step(Frames(1.4f));
    EXPECT_TRUE(scene.lurker().PlayerInRange());
    EXPECT_EQ(EnemyScene::Count(scene.Played(), "water_snap"), 1);
    EXPECT_TRUE(scene.Shaken());
}

TEST(WaterEater, APlayerLostInMidSnapLeavesItToFinishAndItSnapsAtTheNextOne) {
    LurkerScene scene;
    scene.Hold(OverIt, 2);
    ASSERT_EQ(scene.anim().State(), "snap");
    scene.Fall();
    scene.game.Step(Frames(1.4f));
    EXPECT_EQ(scene.anim().State(), "lurk");
    scene.WaitForRespawn();
    ASSERT_GE(scene.game.StepUntil([&] { return scene.lurker().CanAttack(); }, Frames(2)), 0);
    scene.Hold(OverIt, 2);
    EXPECT_EQ(scene.anim().State(), "snap");
    EXPECT_TRUE(scene.logs.errors.empty()) << scene.FirstError();
}

} // namespace
} // namespace ff::test
