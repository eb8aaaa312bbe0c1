// The dinosaur's hits on enemies and the enemies' touch on it, with the real player and snort templates.
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/core/PlayerManager.h"
#include "game/enemies/Enemy_Snort.h"
#include "game/pickups/InvincibilityPowerUp.h"
#include "game/player/Player.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

constexpr float SnortX = 6;
constexpr float FastestFall = 22; // the player's largest fall speed

/// The player ready at the start of the snort scene, the snort awake.
// An invincibility pickup: its area on the layer of zones, which meets the player.
const char* PickupTemplate = R"(
name: Pickup
layer: Zone
components:
  - type: InvincibilityPowerUp
  - type: BoxCollider
    isTrigger: true
)";

struct Arena {
    Arena() : game(1, {{"pickup.yaml", PickupTemplate}}) {
        game.Load("snort.yaml");
        game.WaitUntilReady();
        if (game.StepUntil([&] { return snort().IsActive(); }, 150) < 0)
            throw std::logic_error("the snort never woke");
    }
    LogCapture logs;
    GameWorld game;

    Object* snortObject() const { return game.world.FindByPath("Snort"); }
    Enemy_Snort& snort() const { return *snortObject()->Get<Enemy_Snort>(); }
    Player& player() const { return game.PlayerComponent(); }
    int health() const { return PlayerManager::instance()->Health(); }
    /// Puts the player in the air at `at`, moving at `velocity`.
    void Throw(Vec2 at, Vec2 velocity) {
        game.PlayerObject()->SetPosition(at);
        game.PlayerBody().SetVelocity(velocity);
    }
};

TEST(PlayerStomp, LandingOnASnortHurtsItAndBouncesBeforeItsTouchCanHurt) {
    struct Case {
        const char* what;
        float height; // of the player's centre when let go
        float fallSpeed;
    };
    for (Case c : {Case{"dropped from rest", 6, 0}, Case{"at the fastest fall", 3.5f, FastestFall}}) {
        SCOPED_TRACE(c.what);
        Arena arena;
        int before = arena.health();
        arena.Throw({SnortX, c.height}, {0, -c.fallSpeed});
        int frames = arena.game.StepUntil([&] { return arena.snort().enemyHealth < 3; }, 120);
        ASSERT_GE(frames, 0) << "no stomp";
        EXPECT_EQ(arena.snort().enemyHealth, 2);
        EXPECT_GT(arena.game.PlayerBody().Velocity().y, 10) << "the stomp bounces";
        arena.game.Step(10);
        EXPECT_EQ(arena.health(), before) << "the snort's touch hurt first";
        EXPECT_GT(arena.game.FootY(), 1.1f) << "the feet stayed above the snort";
    }
}

TEST(PlayerStomp, ThreeStompsInARowBeatTheSnort) {
    Arena arena;
    int before = arena.health();
    arena.Throw({SnortX, 5}, {0, 0});
    int frames = arena.game.StepUntil([&] { return arena.game.world.FindByPath("Snort") == nullptr; }, 400);
    ASSERT_GE(frames, 0) << "the snort survived";
    EXPECT_EQ(arena.health(), before);
    EXPECT_NE(arena.game.world.FindByPath("SnortDeath"), nullptr) << "no death effect";
    EXPECT_NE(std::find(arena.logs.others.begin(), arena.logs.others.end(),
                        "You don't have enemy drop controller on the enemy!"),
              arena.logs.others.end());
}

TEST(PlayerBite, HitsEachEnemyOncePerBiteAndAgainInTheNextBite) {
    Arena arena;
    arena.snort().enemyHealth = 20;
    arena.game.PlacePlayer({SnortX - 1.5f, 1});
    ASSERT_EQ(arena.player().FacingDirection(), 1);
    arena.player().OnAttack();
    EXPECT_EQ(arena.snort().enemyHealth, 15) << "the bite hits at once";
    arena.game.Step(30); // the bite window, with the snort's hurt area off and back on inside it
    EXPECT_EQ(arena.snort().enemyHealth, 15);
    EXPECT_FALSE(arena.player().IsAttacking());
    arena.player().OnAttack();
    EXPECT_EQ(arena.snort().enemyHealth, 10);
}

TEST(PlayerBite, AnAttackInTheAirIsAPoundThatHitsForEightAndBounces) {
    Arena arena;
    arena.snort().enemyHealth = 20;
    arena.Throw({SnortX, 4}, {0, 5});
    arena.game.Step(2);
    arena.player().OnAttack();
    ASSERT_TRUE(arena.player().IsPounding());
    ASSERT_GE(arena.game.StepUntil([&] { return arena.snort().enemyHealth < 20; }, 60), 0);
    EXPECT_EQ(arena.snort().enemyHealth, 20 - 8) << "the stomp box must not land first";
    EXPECT_FALSE(arena.player().IsPounding());
    EXPECT_GT(arena.game.PlayerBody().Velocity().y, 0);
    EXPECT_FALSE(arena.player().CanBeKnocked()) << "protected until the next contact";
}

TEST(PlayerHurt, WalkingIntoASnortCostsOneHealthAndThrowsThePlayerBack) {
    Arena arena;
    int before = arena.health();
    arena.game.Key("d", true);
    ASSERT_GE(arena.game.StepUntil([&] { return arena.player().IsKnocked(); }, 120), 0);
    EXPECT_EQ(arena.health(), before - 1);
    EXPECT_LT(arena.game.PlayerBody().Velocity().x, 0) << "thrown away from the snort";
    EXPECT_GT(arena.game.PlayerBody().Velocity().y, 0);

    // A second touch inside the protection window, while still in the air, costs nothing.
    arena.player().KnockBack(*arena.snortObject());
    EXPECT_EQ(arena.health(), before - 1);
    // Landing re-arms the protection.
    arena.game.Key("d", false);
    ASSERT_GE(arena.game.StepUntil([&] { return !arena.player().IsKnocked(); }, 60), 0);
    EXPECT_FALSE(arena.player().CanBeKnocked());
    arena.game.Step(); // the ground ray is cast again once the knockback is over
    ASSERT_GE(arena.game.StepUntil([&] { return arena.player().isGrounded; }, 120), 0);
    arena.game.Step(6); // the ground ray reaches a little below the feet: the touch comes a few frames later
    EXPECT_TRUE(arena.player().CanBeKnocked());
}

TEST(PlayerHurt, ASourceLevelWithThePlayerKnocksItStraightUp) {
    Arena arena;
    Object& source = arena.game.world.CreateObject("Source");
    source.SetPosition({arena.game.PlayerPosition().x, 5});
    arena.player().KnockBack(source);
    arena.game.Step();
    EXPECT_EQ(arena.game.PlayerBody().Velocity().x, 0);
    EXPECT_GT(arena.game.PlayerBody().Velocity().y, 0);
}

TEST(PlayerInvincibility, ThePickupMakesThePlayerDestroyEnemiesOnTouchUnhurt) {
    Arena arena;
    ASSERT_NE(arena.game.world.Instantiate("pickup.yaml", {3, 1}), nullptr);
    int before = arena.health();

    arena.game.Key("d", true);
    ASSERT_GE(arena.game.StepUntil([&] { return arena.player().IsInvincible(); }, 120), 0);
    arena.game.Step();
    EXPECT_EQ(arena.game.world.FindByPath("Pickup"), nullptr) << "the pickup is used up";
    ASSERT_GE(arena.game.StepUntil([&] { return arena.game.world.FindByPath("Snort") == nullptr; }, 60), 0);
    EXPECT_EQ(arena.health(), before);

    // It ends after two seconds; the protection stays off until the next contact.
    arena.game.Key("d", false);
    ASSERT_GE(arena.game.StepUntil([&] { return !arena.player().IsInvincible(); }, 150), 0);
}

TEST(PlayerBite, AWallJumpInsideTheBiteWindowEndsTheWholeBite) {
    LogCapture logs;
    GameWorld game;
    game.Load("course.yaml");
    game.PlacePlayer({112, 2});
    Player& player = game.PlayerComponent();
    player.OnAttack();
    ASSERT_TRUE(player.IsAttacking());
    // Still inside the bite window, the dinosaur is put against the wall's face, sliding down it.
    game.PlayerObject()->SetPosition({119.4f, 8});
    game.PlayerBody().SetVelocity({0, -1});
    game.Key("d", true);
    ASSERT_GE(game.StepUntil([&] { return player.IsWallSliding(); }, 10), 0);
    ASSERT_TRUE(player.IsAttacking());
    player.OnJump();
    EXPECT_FALSE(player.IsAttacking());
    game.Key("d", false);
    ASSERT_GE(
        game.StepUntil([&] { return player.isGrounded && game.PlayerBody().Velocity() == Vec2(0, 0); }, 240),
        0);
    game.Key("a", true); // away from the wall, which refuses a bite facing it
    game.Step(20);
    game.Key("a", false);
    game.Step(5);
    player.OnAttack();
    EXPECT_TRUE(player.IsAttacking()) << "a later bite is refused";
}

TEST(PlayerInvincibility, NoHitLandsWhileInvincibleEvenWithTheProtectionReArmed) {
    Arena arena;
    arena.player().ActivateInvincibility(1);
    int before = arena.health();
    // As a stomp or the end of an earlier protection window would.
    arena.game.world.CallOperation(arena.player(), "AllowKnockback", nullptr);
    arena.player().KnockBack(*arena.snortObject());
    EXPECT_EQ(arena.health(), before);
    EXPECT_FALSE(arena.player().IsKnocked());
}

} // namespace
} // namespace ff::test
