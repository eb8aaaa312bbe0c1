// The ghost and its haunted area from their real templates: frozen while the player is outside, the hum,
// the chase, the fade and the return beside the player, harm only while present, armour against blows,
// and a player removed inside the area.
#include "enemy_scene.h"
#include "engine/animation/animator.h"
#include "game/core/AudioManager.h"
#include "game/enemies/Enemy_Ghost.h"
#include "game/enemies/GhostAreaBounds.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

constexpr float StandingY = 0.95f;
constexpr float InsideX = 24;  // in the area, out of the ghost's reach for a while
constexpr float OutsideX = 12; // left of the area
// The sound index that Humming() asks the audio manager about.
constexpr int Hum = 91;

struct GhostScene : EnemyScene {
    GhostScene() : EnemyScene("ghost.yaml") {}
    // At throws when the path finds nothing, so this and the helpers built on it need a ghost that
    // still exists; Alive asks the world directly instead.
    Object& object() const { return At("Haunt/Ghost"); }
    Enemy_Ghost& ghost() const { return *object().Get<Enemy_Ghost>(); }
    GhostAreaBounds& area() const { return *At("Haunt").Get<GhostAreaBounds>(); }
    bool Alive() const { return game.world.FindByPath("Haunt/Ghost") != nullptr; }
    Vec2 Position() const { return object().Position(); }
    bool Humming() const { return AudioManager::instance()->IsSFXPlaying(Hum); }
    float Distance() const { return glm::length(Position() - game.PlayerPosition()); }
    /// Steps until the ghost has faded out and its drawing is hidden.
    void WaitUntilFaded() {
        // Present ends before the drawing is hidden, so both are awaited; 6 s covers the first
        // presence of 4 s and the fade after it.
        if (game.StepUntil([&] { return !ghost().Present() && !ghost().Shown(); }, Frames(6)) < 0)
            throw std::logic_error("the ghost never faded");
    }
};

TEST(Ghost, HangsStillWhileThePlayerIsOutsideItsAreaAndChasesWithAHumOnceItComesIn) {
    GhostScene scene;
    Vec2 start = scene.Position();
    scene.game.Step(Frames(2));
    EXPECT_EQ(scene.Position(), start);
    // Still the full 4 s after two seconds of waiting.
    EXPECT_FLOAT_EQ(scene.ghost().ActiveTimeLeft(), 4) << "its counters ran while the player was away";
    EXPECT_FALSE(scene.Humming());

    scene.game.PlacePlayer({InsideX, StandingY});
    scene.game.Step(2);
    EXPECT_TRUE(scene.area().playerInside());
    EXPECT_TRUE(scene.Humming());
    float before = scene.Distance();
    scene.game.Step(Frames(1));
    // The player stands still and the ghost heads straight for it, so the distance lost in one
    // second equals its speed.
    EXPECT_NEAR(before - scene.Distance(), 2.2f, 0.1f) << "it did not drift at its speed";
    EXPECT_LT(scene.object().Get<Enemy>()->FacingDirection(), 0) << "it does not face the player";

    scene.game.PlacePlayer({OutsideX, StandingY});
    scene.game.Step(2);
    EXPECT_FALSE(scene.Humming()) << "the hum outlived the visit";
    // Taken only after the two frames in which the exit is noticed, as the ghost may still drift
    // until then.
    Vec2 left = scene.Position();
    float timeLeft = scene.ghost().ActiveTimeLeft();
    scene.game.Step(Frames(2));
    EXPECT_EQ(scene.Position(), left);
    // The counter must stop where it was, neither running on nor going back to 4.
    EXPECT_FLOAT_EQ(scene.ghost().ActiveTimeLeft(), timeLeft);
}

TEST(Ghost, FadesAfterFourSecondsAndComesBackBesideThePlayerAfterItsIdleTime) {
    GhostScene scene;
    // Without speed the ghost stays where it reappears, so its offset from the player can be
    // measured exactly.
    scene.ghost().speed = 0;
    scene.game.PlacePlayer({InsideX, StandingY});
    float enteredAt = scene.game.world.Time();
    ASSERT_GE(scene.game.StepUntil([&] { return !scene.ghost().Present(); }, Frames(5)), 0);
    EXPECT_NEAR(scene.game.world.Time() - enteredAt, 4, 0.1f);
    scene.WaitUntilFaded();
    float fadedAt = scene.game.world.Time();
    ASSERT_GE(scene.game.StepUntil([&] { return scene.ghost().Present(); }, Frames(3)), 0);
    // The idle time of 1.5 s runs from the end of its presence and the fade uses the first 0.5 s,
    // which leaves 1 s once it is hidden.
    EXPECT_NEAR(scene.game.world.Time() - fadedAt, 1.5f - 0.5f, 0.1f) << "absent for its idle time";
    // Only the first presence lasts 4 s; after a return the counter starts from 3.
    EXPECT_FLOAT_EQ(scene.ghost().ActiveTimeLeft(), 3);

    Vec2 offset = scene.Position() - scene.game.PlayerPosition();
    // The inner abs accepts either side of the player: an offset of -5 gives |5 - 5| = 0 and
    // passes, while 4.5 misses both distances by 0.5.
    EXPECT_TRUE(std::abs(std::abs(offset.x) - 4) < 0.01f || std::abs(std::abs(offset.x) - 5) < 0.01f)
        << offset.x;
    // The height is a whole number of units from 0 to 6 above the player; the margins only absorb
    // rounding.
    EXPECT_NEAR(offset.y, std::round(offset.y), 0.01f);
    EXPECT_GE(offset.y, -0.01f);
    EXPECT_LE(offset.y, 6.01f);
    scene.game.Step(Frames(0.7f));
    EXPECT_TRUE(scene.ghost().Shown());
    EXPECT_EQ(scene.object().Get<Animator>()->State(), "haunt");
    EXPECT_TRUE(scene.logs.errors.empty()) << scene.FirstError();
}

TEST(Ghost, HurtsOnlyWhilePresentAndShrugsOffStompsAndBitesButNotAFossil) {
    GhostScene scene;
    scene.ghost().speed = 0;
    scene.game.PlacePlayer({InsideX, StandingY});
    int before = scene.health();
    scene.object().SetPosition(scene.game.PlayerPosition());
    scene.game.Step(3);
    // One point in three frames of contact, so the touch doesn't cost health on every frame.
    EXPECT_EQ(scene.health(), before - 1) << "a present ghost did not hurt";

    scene.WaitUntilFaded();
    // These 18 frames and the 3 below stay inside the second or so that it remains absent, so
    // contact comes while it can't hurt.
    scene.game.Step(Frames(0.3f));
    scene.object().SetPosition(scene.game.PlayerPosition() + Vec2(0, 0.3f));
    scene.game.Step(3);
    EXPECT_EQ(scene.health(), before - 1) << "a faded ghost hurt";

    // A fresh scene gives a ghost with full health and its 4 s of presence ahead; both blows fall
    // within the first 30 frames, so being absent can't be what protects it.
    GhostScene blows;
    blows.ghost().speed = 0;
    blows.game.PlacePlayer({InsideX, StandingY});
    blows.object().SetPosition({InsideX + 1.6f, StandingY});
    blows.player().OnAttack();
    blows.game.Step(10);
    Vec2 at = blows.Position();
    // At 22 units a second the player covers the 2.5 units in about 7 of the 20 frames.
    blows.Throw({at.x, at.y + 2.5f}, {0, -FastestFall});
    blows.game.Step(20);
    EXPECT_EQ(blows.ghost().enemyHealth, 5) << "a bite or stomp hurt the ghost";
    blows.ghost().Damage(5, true);
    blows.game.Step(10);
    EXPECT_FALSE(blows.Alive()) << "the fossil did not finish it";
}

TEST(Ghost, APlayerRemovedInsideItsAreaEndsTheHuntUntilTheNextOneComesIn) {
    GhostScene scene;
    scene.game.PlacePlayer({InsideX, StandingY});
    scene.game.Step(Frames(0.5f));
    // The player vanishes without walking out, so the area has to notice the loss itself.
    scene.Fall();
    scene.game.Step(2);
    EXPECT_FALSE(scene.area().playerInside());
    EXPECT_FALSE(scene.Humming());
    Vec2 left = scene.Position();
    scene.WaitForRespawn();
    scene.game.Step(Frames(1));
    EXPECT_EQ(scene.Position(), left) << "it chased a player outside its area";
    scene.game.PlacePlayer({InsideX, StandingY});
    // Measured after the new player is placed, since Distance() reads the player's current
    // position.
    float before = scene.Distance();
    scene.game.Step(Frames(0.5f));
    EXPECT_LT(scene.Distance(), before) << "it did not take up the new player";
    EXPECT_TRUE(scene.logs.errors.empty()) << scene.FirstError();
}

TEST(GhostAreaBounds, WithoutABoxItSaysSo) {
    LogCapture logs;
    // The template holds the area component alone, with no collider beside it.
    GameWorld game(1, {{"bare.yaml", "name: Bare\ncomponents: [{ type: GhostAreaBounds }]\n"}});
    game.Load("flat.yaml");
    game.world.Instantiate("bare.yaml", {0, 0});
    // Must stop the test on failure, because the next line reads the first error.
    ASSERT_EQ(logs.errors.size(), 1u);
    EXPECT_NE(logs.errors[0].find("GhostAreaBounds requires a 2D box collider"), std::string::npos);
}

} // namespace
} // namespace ff::test
