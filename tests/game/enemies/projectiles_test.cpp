// The three enemy shots through their real templates over flat ground with a wall (projectiles.yaml): how
// each flies, that only its first contact counts, and how long it stays after it.
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/PlayerManager.h"
#include "game/enemies/ArcBullet.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/Bullet_Bomb.h"
#include "game/traps/Trap_EggSplat.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace ff::test {
namespace {

constexpr int Second = 60;     // frames
constexpr float WallFace = 20; // the wall's near face
constexpr float StandingY = 0.9f;

// Follows one shot at a time through `made`: a second Make() replaces the first, which then has to
// be watched through the reference that Make() returned.
struct ShotRange {
    ShotRange() {
        game.Load("projectiles.yaml");
        game.WaitUntilReady();
    }
    template <typename T> T& Make(const std::string& templatePath, Vec2 at) {
        Object* shot = game.world.Instantiate(templatePath, at);
        // A wrong path or a template without the expected component ends the test here, before a
        // null is dereferenced.
        if (!shot || !shot->Get<T>()) throw std::logic_error("no shot made from " + templatePath);
        made = shot;
        return *shot->Get<T>();
    }
    // Position() and Velocity() dereference the shot, so they may be called only while this is
    // false.
    bool Gone() const { return !made; }
    Vec2 Position() const { return made->Position(); }
    Vec2 Velocity() const { return made->Get<Body>()->Velocity(); }
    int health() const { return PlayerManager::instance()->Health(); }
    /// Steps until the shot has had its contact; the world time then, or -1 if it never came.
    template <typename T> float StepUntilStruck(int maxFrames) {
        // Gone() is asked first, so a shot that has already been removed is not dereferenced for
        // its flag.
        int frames = game.StepUntil([&] { return Gone() || made->Get<T>()->isDestroyed; }, maxFrames);
        return frames < 0 ? -1 : game.world.Time();
    }
    // Measured from `since`, not from the call, so steps taken in between count too: struck at 3.0
    // and removed at 4.5 gives 1.5. A shot that stays gives -1, which fails the comparison.
    float GoneAfter(float since, int maxFrames) {
        return game.StepUntil([&] { return Gone(); }, maxFrames) < 0 ? -1 : game.world.Time() - since;
    }
    // Declared before the game, so it is made first and destroyed last and is there for the
    // world's whole life.
    LogCapture logs;
    GameWorld game;
    Ref<Object> made;
};

TEST(Bullet, FliesStraightAtItsSpeedStopsAtTheFirstWallAndIsGoneOneAndAHalfSecondsLater) {
    ShotRange range;
    auto& bullet = range.Make<Bullet>("templates/projectiles/seed.yaml", {10, 3});
    bullet.SetupSpeed(8, 0);
    // Half a second at 8 a second brings it from x 10 to about 14, still well short of the wall at
    // 20.
    range.game.Step(Second / 2);
    EXPECT_NEAR(range.Velocity().x, 8, 0.01f);
    EXPECT_NEAR(range.Position().y, 3, 0.01f) << "gravity bent its path";
    float struck = range.StepUntilStruck<Bullet>(Second * 2);
    ASSERT_GE(struck, 0) << "it never met the wall";
    // Its middle comes to rest about 0.2 before the face, near 19.8; the tolerance takes in the
    // distance covered in a frame or two.
    EXPECT_NEAR(range.Position().x, WallFace - 0.2f, 0.35f);
    EXPECT_EQ(range.made->Get<Animator>()->State(), "burst");
    range.game.Step(10);
    EXPECT_EQ(range.Velocity(), Vec2(0, 0)) << "a spent shot keeps still";
    EXPECT_NEAR(range.GoneAfter(struck, Second * 2), 1.5f, 0.05f);
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(range.logs.errors.empty()) << range.logs.errors.front();
}

TEST(Bullet, HurtsThePlayerOnceWithItsOwnBurstAndNothingAfterItCounts) {
    ShotRange range;
    int before = range.health();
    // Read once the world is ready, so that the shot starts level with the player wherever the
    // scene puts it.
    Vec2 player = range.game.PlayerPosition();
    // From 4 to the right at 8 a second it arrives within half a second, inside the one second
    // allowed below.
    auto& bullet = range.Make<Bullet>("templates/projectiles/seed.yaml", {player.x + 4, player.y});
    bullet.SetupSpeed(-8, 0);
    ASSERT_GE(range.StepUntilStruck<Bullet>(Second), 0);
    // One more frame, so that the hit's effect on the health and the clip can be seen.
    range.game.Step();
    EXPECT_EQ(range.health(), before - 1);
    EXPECT_EQ(range.made->Get<Animator>()->State(), "burstOnPlayer");
    // Back into it after its protection window: a spent shot no longer hurts.
    range.game.Step(Second);
    // The spent shot is still there to be walked into: about one second has passed of the 1.5 s it
    // stays after its contact.
    range.game.PlayerObject()->SetPosition(range.Position());
    range.game.Step(5);
    // Still one less than at the start; a second hit would have made it two.
    EXPECT_EQ(range.health(), before - 1);
}

TEST(Bullet, DestroyObjectRemovesItAtOnce) {
    ShotRange range;
    range.Make<Bullet>("templates/projectiles/acorn.yaml", {10, 3}).DestroyObject();
    // Looked at after a single frame, far sooner than the 1.5 s a struck shot stays.
    range.game.Step();
    EXPECT_TRUE(range.Gone());
}

TEST(ArcBullet, LeavesAtItsLaunchSpeedFollowsTheArcNoseFirstAndStopsOnTheGround) {
    for (float direction : {1.0f, -1.0f}) {
        SCOPED_TRACE(direction);
        // A range for each direction, so the first pod cannot affect the second.
        ShotRange range;
        auto& pod = range.Make<ArcBullet>("templates/projectiles/spore-pod.yaml", {60, 2});
        pod.Launch(direction);
        // Checked before any step, while gravity has had no time to change it, so the comparison
        // can be exact.
        EXPECT_EQ(range.Velocity(), Vec2(5 * direction, 8));
        range.game.Step(Second / 2);
        Vec2 v = range.Velocity();
        EXPECT_LT(v.y, 8) << "gravity does not pull it";
        EXPECT_NEAR(v.x, 5 * direction, 0.01f);
        // The flight's direction in degrees: a velocity of (5, 3) gives about 31, and (-5, 3)
        // about 149.
        float angle = std::atan2(v.y, v.x) * 180 / 3.14159265f;
        EXPECT_NEAR(range.made->Rotation(), angle, 3) << "it does not face its flight";
        float struck = range.StepUntilStruck<ArcBullet>(Second * 3);
        ASSERT_GE(struck, 0) << "it never landed";
        EXPECT_NEAR(range.Position().y, 0.1f, 0.3f) << "it did not stop on the ground";
        // Ten frames on, a pod that only slowed down or slid would still show some velocity.
        range.game.Step(10);
        EXPECT_EQ(range.Velocity(), Vec2(0, 0)) << "it slid or fell on";
        EXPECT_NEAR(range.made->Rotation(), 0, 0.01f) << "a stopped shot faces +x";
        EXPECT_NEAR(range.GoneAfter(struck, Second * 4), 3, 0.05f);
    }
}

TEST(ArcBullet, OnThePlayerWithItsOwnBurstItHurtsOnceAndFliesOn) {
    ShotRange range;
    int before = range.health();
    Vec2 player = range.game.PlayerPosition();
    // Starts 1.5 to the player's left and is launched right at 5 a second, so it gets there in
    // about 0.3 s, early in its arc.
    auto& pod = range.Make<ArcBullet>("templates/projectiles/spore-pod.yaml", {player.x - 1.5f, player.y});
    pod.Launch(1);
    ASSERT_GE(range.StepUntilStruck<ArcBullet>(Second), 0);
    range.game.Step();
    EXPECT_EQ(range.health(), before - 1);
    EXPECT_EQ(range.made->Get<Animator>()->State(), "puff");
    // On the ground the same contact would have brought the velocity to zero; after a player it
    // keeps its sideways speed.
    EXPECT_GT(std::abs(range.Velocity().x), 1) << "it stopped on the player";
}

TEST(ArcBullet, ItsSoundIsHeardOnlyWithinItsCircle) {
    ShotRange range;
    Vec2 player = range.game.PlayerPosition();
    // Both globs hang where they are made, as neither is launched; only their distance from the
    // player, 5 against 40, differs.
    auto& near = range.Make<ArcBullet>("templates/projectiles/fire-glob.yaml", {player.x + 5, 3});
    auto& far = range.Make<ArcBullet>("templates/projectiles/fire-glob.yaml", {player.x + 40, 3});
    range.game.Step();
    EXPECT_TRUE(near.playerInRange);
    EXPECT_FALSE(far.playerInRange);
}

TEST(Bullet_Bomb, FallsStraightBurstsOnTheGroundAndLeavesAnEggSplat) {
    ShotRange range;
    auto& bomb = range.Make<Bullet_Bomb>("templates/projectiles/bomb.yaml", {60, 6});
    bomb.SetupSpeed(0, -6);
    // A quarter of a second at 6 a second is a fall of 1.5 from a height of 6, so it is still in
    // the air.
    range.game.Step(Second / 4);
    EXPECT_NEAR(range.Velocity().y, -6, 0.01f);
    float struck = range.StepUntilStruck<Bullet_Bomb>(Second * 2);
    ASSERT_GE(struck, 0);
    // Checked in the very frame of the contact, as the egg is to follow the burst and not come
    // with it.
    EXPECT_EQ(range.game.world.FindByType<Trap_EggSplat>(), nullptr) << "the egg came before the burst";
    // Twelve frames, or 0.2 s: the egg has to be there while the bomb, which goes 0.6 s after its
    // contact, is still bursting.
    range.game.Step(Second / 5);
    Trap_EggSplat* egg = range.game.world.FindByType<Trap_EggSplat>();
    ASSERT_NE(egg, nullptr) << "no egg splat";
    EXPECT_NEAR(egg->GetObject().Position().x, 60, 0.5f);
    EXPECT_NEAR(range.GoneAfter(struck, Second), 0.6f, 0.05f);
    EXPECT_TRUE(range.logs.errors.empty()) << range.logs.errors.front();
}

TEST(Bullet_Bomb, HurtsThePlayerItFallsOn) {
    ShotRange range;
    int before = range.health();
    Vec2 player = range.game.PlayerPosition();
    // From 4 above at 6 a second it needs less than 0.7 s, within the second allowed.
    range.Make<Bullet_Bomb>("templates/projectiles/bomb.yaml", {player.x, player.y + 4}).SetupSpeed(0, -6);
    ASSERT_GE(range.StepUntilStruck<Bullet_Bomb>(Second), 0);
    range.game.Step();
    EXPECT_EQ(range.health(), before - 1);
}

} // namespace
} // namespace ff::test
