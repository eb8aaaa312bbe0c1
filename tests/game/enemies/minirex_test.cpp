// The small rex from its real template: its patrol, its armoured watch and dashes, its smashing, and how it
// forgets a player that fell and finds the next one.
#include "enemy_scene.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/enemies/Enemy_MiniRex.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

constexpr float StandingY = 0.95f; // the player's middle standing on the ground
// Well above the patrol's 1.8, so a horizontal speed tells a dash from a walk.
constexpr float DashSpeed = 9;

// The offset is half the height, so a wall placed at y 0 stands with its foot on the ground.
const std::map<std::string, std::string> Files{
    {"wall.yaml",
     "name: Wall\nlayer: Ground\ncomponents: [{ type: BoxCollider, size: [1, 6], offset: [0, 3] }]\n"}};

// Each accessor looks the rex up anew by its path, so no pointer to it is held from one step to
// the next.
struct MiniRexScene : EnemyScene {
    MiniRexScene() : EnemyScene("minirex.yaml", Files) {}
    Object& object() const { return At("MiniRex"); }
    Enemy_MiniRex& rex() const { return *object().Get<Enemy_MiniRex>(); }
    bool Alive() const { return game.world.FindByPath("MiniRex") != nullptr; }
    Vec2 Position() const { return object().Position(); }
    Vec2 Velocity() const { return object().Get<Body>()->Velocity(); }
    std::string State() const { return object().Get<Animator>()->State(); }
    // Goes by the facing at the moment of the call: a rex at x 10 facing left gives 6 for a
    // distance of 4. A negative distance lies behind it.
    float Ahead(float distance) const {
        return Position().x + distance * static_cast<float>(rex().FacingDirection());
    }
    /// Stands the player `distance` ahead of the rex and waits until it is seen.
    void ShowPlayer(float distance) {
        // The spot is worked out once, while a patrolling rex walks on, so the distance is only
        // roughly kept by the time it sees the player.
        game.PlacePlayer({Ahead(distance), StandingY});
        // Throws instead of using an assertion, since a fatal assertion would leave only this
        // helper and let the test run on.
        if (game.StepUntil([&] { return rex().PlayerDetected(); }, 10) < 0)
            throw std::logic_error("the rex did not see the player");
    }
    // One unit of slack below the full dash speed, and the absolute value lets a dash to either
    // side count.
    bool Dashing() const { return std::abs(Velocity().x) > DashSpeed - 1; }
};

TEST(MiniRex, PatrolsVulnerableThenWatchesArmouredAndDashesEverySecondWhileThePlayerMoves) {
    MiniRexScene scene;
    scene.game.Step(20);
    EXPECT_NEAR(scene.Velocity().x, 1.8f, 0.01f) << "it does not patrol";
    EXPECT_FALSE(scene.rex().invincible);
    EXPECT_EQ(scene.State(), "walk");

    scene.ShowPlayer(4);
    scene.game.Step(2);
    EXPECT_TRUE(scene.rex().invincible);
    EXPECT_EQ(scene.Velocity().x, 0) << "it should stand and watch";
    scene.game.Step(10);
    EXPECT_EQ(scene.State(), "watch");

    // The player walks at it: a dash at once, and another each second while it keeps moving.
    int before = scene.health();
    int dashes = 0;
    bool wasDashing = false;
    // The player stands in front, so the key is the one that walks against the rex's facing: "a"
    // when it looks right.
    scene.game.Key(scene.rex().FacingDirection() > 0 ? "a" : "d", true);
    for (int frame = 0; frame < Frames(2.5f); ++frame) {
        scene.game.Step();
        bool dashing = scene.Dashing();
        // Counts only the frame in which a dash starts: a dash seen over ten frames in a row still
        // adds 1.
        dashes += dashing && !wasDashing;
        wasDashing = dashing;
        if (!scene.game.PlayerObject()) break;
    }
    // Both keys are let go, because the rex may have turned since one of them was chosen.
    scene.game.Key("a", false);
    scene.game.Key("d", false);
    // One at once and one a second would make three in 2.5 s; two are enough here, which leaves
    // room for a run cut short by the player's loss.
    EXPECT_GE(dashes, 2) << "one dash a second while the player moves";
    EXPECT_LT(scene.health(), before) << "its dash did not hurt the player";
    EXPECT_TRUE(scene.logs.errors.empty()) << scene.FirstError();
}

TEST(MiniRex, WatchingItTurnsEveryThreeSecondsAndADashSmashesTheCrateAtItsSnout) {
    MiniRexScene scene;
    scene.ShowPlayer(5.5f);
    // Kept from before the wait, so the later push still points from the player's side towards
    // where the rex stood.
    int facing = scene.rex().FacingDirection();
    // Stands between the rex and the player, who is 5.5 ahead. The Ref turns false once the crate
    // is removed, which is how the smash is noticed.
    Ref<Object> crate = scene.game.world.Instantiate("templates/props/crate.yaml", {scene.Ahead(2), 0.5f});
    scene.game.Step(Frames(1));
    EXPECT_TRUE(crate) << "a crate was smashed by a rex that only watched";
    // The player pushes off towards it: the dash smashes the crate as it sets off.
    scene.game.PlayerBody().SetVelocity({-2.0f * facing, 0});
    ASSERT_GE(scene.game.StepUntil([&] { return !crate; }, 10), 0) << "the crate stood";
    // Stopped again, as a moving player would go on drawing dashes.
    scene.game.PlayerBody().SetVelocity({0, 0});

    // A second scene, so that neither the crate nor the dash above disturbs the count of the turn.
    MiniRexScene still;
    still.ShowPlayer(5.5f);
    int first = still.rex().FacingDirection();
    // The two waits, 2.7 s and then 0.5 s, end on either side of the 3 s mark, at 2.7 and 3.2.
    still.game.Step(Frames(2.7f));
    EXPECT_EQ(still.rex().FacingDirection(), first) << "it turned too soon";
    still.game.Step(Frames(0.5f));
    EXPECT_EQ(still.rex().FacingDirection(), -first) << "it did not turn after watching 3 s";
    EXPECT_EQ(still.Velocity().x, 0) << "a still player drew a dash";
}

TEST(MiniRex, ABiteGlancesOffAWatchingRexButAStompFromAJumpLandsUnseen) {
    MiniRexScene scene;
    scene.ShowPlayer(-2.2f); // behind it, facing it
    // Facing the same way with the player behind means that the bite is aimed at the rex's back.
    ASSERT_EQ(scene.player().FacingDirection(), scene.rex().FacingDirection());
    scene.player().OnAttack();
    scene.game.Step(20);
    EXPECT_EQ(scene.rex().enemyHealth, 2) << "a bite hurt it while it watched";

    MiniRexScene patrol;
    // Standing still keeps it under the falling player; its patrol would carry it away.
    patrol.object().Get<Enemy_MiniRex>()->speed = 0;
    patrol.game.Step(5);
    ASSERT_FALSE(patrol.rex().PlayerDetected());
    Vec2 at = patrol.Position();
    // Starting at the largest fall speed from 3 above, the player lands within a few frames.
    patrol.Throw({at.x + 0.2f, at.y + 3}, {0, -FastestFall});
    ASSERT_GE(patrol.game.StepUntil([&] { return patrol.rex().enemyHealth < 2; }, 60), 0) << "no stomp";
    // Shows that the blow went through because the armour was never raised, not in spite of it.
    EXPECT_FALSE(patrol.rex().invincible);
}

TEST(MiniRex, APlayerBehindAWallIsNotSeen) {
    MiniRexScene scene;
    scene.object().Get<Enemy_MiniRex>()->speed = 0;
    scene.game.world.Instantiate("wall.yaml", {scene.Ahead(3), 0});
    // The same 5.5 at which a player is seen with nothing between, so it is the wall and not the
    // distance that hides it.
    scene.game.PlacePlayer({scene.Ahead(5.5f), StandingY});
    scene.game.Step(10);
    EXPECT_FALSE(scene.rex().PlayerDetected());
    EXPECT_FALSE(scene.rex().invincible);
}

TEST(MiniRex, APlayerLostInMidDashIsForgottenAndTheRespawnedOneIsSeenAgain) {
    MiniRexScene scene;
    scene.ShowPlayer(4);
    // Moves towards the rex at 3, since a still player draws no dash.
    scene.game.PlayerBody().SetVelocity({-3.0f * scene.rex().FacingDirection(), 0});
    ASSERT_GE(scene.game.StepUntil([&] { return scene.Dashing(); }, 5), 0);
    scene.Fall();
    scene.game.Step(Frames(0.5f));
    EXPECT_FALSE(scene.rex().PlayerDetected());
    EXPECT_FALSE(scene.rex().invincible) << "it should patrol once the player is gone";
    scene.WaitForRespawn();
    // Stops the patrol so that the player is shown at a steady distance. The dash has a speed of
    // its own and is still expected below.
    scene.object().Get<Enemy_MiniRex>()->speed = 0;
    scene.ShowPlayer(4);
    EXPECT_TRUE(scene.rex().invincible);
    scene.game.PlayerBody().SetVelocity({-3.0f * scene.rex().FacingDirection(), 0});
    EXPECT_GE(scene.game.StepUntil([&] { return scene.Dashing(); }, 5), 0) << "the new player drew no dash";
    EXPECT_TRUE(scene.logs.errors.empty()) << scene.FirstError();
}

} // namespace
} // namespace ff::test
