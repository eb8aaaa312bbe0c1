// The walking enemies through their real templates on the walkers' ground: how each is beaten, and what
// each does that the others do not.
#include "engine/physics/collider.h"
#include "game/enemies/Enemy_Jumper.h"
#include "game/enemies/Enemy_Mushroom.h"
#include "game/enemies/Enemy_Raptor.h"
#include "game/enemies/Enemy_Rino.h"
#include "game/enemies/Enemy_Spike.h"
#include "game/environment/Breakable.h"
#include "walker_arena.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

// The tests spawn one enemy per arena from its template, place or throw the player, step frames,
// and read health, velocity and facing, where 1 is right and -1 is left. The arena's Ref to the
// enemy turns false once the enemy is gone, and enemy(), Position() and Velocity() all go through
// it, so Alive() has to be asked first after a blow that may kill. SpikeArena and RinoArena add
// the set-up that their enemies' tests share.
constexpr float EnemyX = 20;

// What the shared stomp code needs to know of an enemy: centreY is used as the spawn height so
// that it starts on the ground, and top sets how high the player is dropped from.
struct Kind {
    const char* templatePath;
    float centreY; // of the enemy standing on the ground
    float top;     // of its hurt area above its centre
};
const Kind Jumper{"templates/enemies/jumper.yaml", 0.5f, 0.5f};
const Kind Mushroom{"templates/enemies/mushroom.yaml", 0.6f, 0.6f};
const Kind Spike{"templates/enemies/spike.yaml", 0.65f, 0.6f};
const Kind Raptor{"templates/enemies/raptor.yaml", 0.7f, 0.65f};
// Left out of the loops over kinds below, because its armour refuses a stomp until a wall has
// dazed it.
const Kind Rino{"templates/enemies/rino.yaml", 0.6f, 0.6f};

/// Drops the player onto the enemy at the fastest fall, from just high enough for the stomp box to start
/// clear of it.
void StompAtFastestFall(WalkerArena& arena, const Kind& kind) {
    Vec2 at = arena.Position();
    // For a jumper at height 0.5 this puts the player at 0.5 + 0.5 + 2.5 = 3.5. At 22 units a
    // second the player falls about 0.37 a frame, so the drop takes only a few frames and the
    // enemy hardly moves from under it.
    arena.Throw({at.x, at.y + kind.top + 2.5f}, {0, -FastestFall});
}

TEST(Walkers, AStompAtTheFastestFallLandsBeforeTheEnemysTouchHurts) {
    for (const Kind& kind : {Jumper, Mushroom, Spike, Raptor}) {
        SCOPED_TRACE(kind.templatePath);
        WalkerArena arena(kind.templatePath, {EnemyX, kind.centreY});
        int before = arena.health();
        int enemyBefore = arena.enemy().enemyHealth;
        StompAtFastestFall(arena, kind);
        ASSERT_TRUE(arena.StepUntilHurt(enemyBefore, 60)) << "no stomp";
        EXPECT_GT(arena.game.PlayerBody().Velocity().y, 10) << "the stomp bounces";
        // The extra frames give a late touch time to show; checking health right at the stomp
        // would miss a hit that comes just after it.
        arena.game.Step(10);
        EXPECT_EQ(arena.health(), before) << "the enemy's touch hurt first";
    }
}

TEST(Walkers, EachIsBeatenByStompsInARowAndDropsItsFruit) {
    for (const Kind& kind : {Jumper, Mushroom, Spike, Raptor}) {
        SCOPED_TRACE(kind.templatePath);
        WalkerArena arena(kind.templatePath, {EnemyX, kind.centreY});
        // Standing still, the enemy stays below the point where each stomp is aimed.
        arena.enemy().speed = 0;
        int before = arena.health();
        for (int stomp = 0; arena.Alive() && stomp < 5; ++stomp) {
            StompAtFastestFall(arena, kind);
            // The health is read before the stepping starts, while the loop condition has just
            // shown the enemy alive. A killing stomp also counts, since StepUntilHurt accepts an
            // enemy that is gone.
            ASSERT_TRUE(arena.StepUntilHurt(arena.enemy().enemyHealth, 60)) << "stomp " << stomp;
            // Gives a beaten enemy time to leave the world, so that the loop's Alive() check ends
            // the stomping. An enemy that survives five stomps fails below.
            arena.game.Step(20);
        }
        arena.game.Step(10);
        EXPECT_FALSE(arena.Alive());
        EXPECT_EQ(arena.health(), before);
        EXPECT_NE(arena.game.world.FindByPath("ThrownFruit"), nullptr) << "no fruit";
        // The message after << is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(arena.logs.errors.empty()) << arena.logs.errors.front();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Jumper

TEST(Jumper, HopsOnEveryLandingAndTurnsOnlyAtAWall) {
    WalkerArena arena(Jumper.templatePath, {WallX - 6, Jumper.centreY});
    int takeOffs = 0;
    bool wasRising = false;
    float highest = 0;
    for (int frame = 0; frame < Frames(4); ++frame) {
        arena.game.Step();
        bool rising = arena.Velocity().y > 0;
        // Counts only the change from not rising to rising: the frames no, yes, yes, no, yes add
        // 2, however long each rise lasts.
        takeOffs += rising && !wasRising;
        wasRising = rising;
        highest = std::max(highest, arena.Position().y);
        // Checked in each frame, so a hop that carried it into the wall for a moment would show
        // even if it came back.
        EXPECT_LT(arena.Position().x, WallX);
    }
    EXPECT_GE(takeOffs, 4) << "it stopped hopping";
    EXPECT_GT(highest, Jumper.centreY + 1) << "hops are low";
    EXPECT_EQ(arena.enemy().FacingDirection(), -1) << "it did not turn at the wall";
}

TEST(Jumper, HopsStraightOffALedge) {
    WalkerArena arena(Jumper.templatePath, {LedgeX - 2, Jumper.centreY});
    // A height below -2 is well under the ground, so it has truly fallen and is not just between
    // hops.
    ASSERT_GE(arena.game.StepUntil([&] { return arena.Position().y < -2; }, Frames(4)), 0)
        << "it stayed on the ledge";
    EXPECT_GT(arena.Position().x, LedgeX);
    EXPECT_EQ(arena.enemy().FacingDirection(), 1);
}

// ---------------------------------------------------------------------------------------------------------
// Mushroom

TEST(Mushroom, RushesAtAPlayerInSightAndKeepsRushingUntilTheWallTurnsIt) {
    WalkerArena arena(Mushroom.templatePath, {10, Mushroom.centreY});
    arena.game.PlacePlayer({18, 1});
    ASSERT_GE(arena.game.StepUntil([&] { return arena.kind<Enemy_Mushroom>().IsRushing(); }, 30), 0);
    arena.game.Step(3);
    EXPECT_FLOAT_EQ(arena.Velocity().x, 6);
    arena.game.PlacePlayer({WallX + 6, 1}); // out of its sight, behind the wall
    // The rush has about 28 units to cover at speed 6, close to 5 s, which the 6 s budget allows
    // for. The player is hidden meanwhile, so the rush has to last without a sighting.
    ASSERT_GE(arena.game.StepUntil([&] { return arena.enemy().FacingDirection() == -1; }, Frames(6)), 0);
    EXPECT_GT(arena.Position().x, WallX - 2) << "it turned before the wall";
    EXPECT_FALSE(arena.kind<Enemy_Mushroom>().IsRushing());
    arena.game.Step(Frames(1.2f)); // its pause after the turn
    EXPECT_FLOAT_EQ(arena.Velocity().x, -1.5f) << "it patrols again";
}

TEST(Mushroom, FacingOpenSpaceItKeepsItsVelocityAndDoesNotTurn) {
    WalkerArena arena(Mushroom.templatePath, {60, Mushroom.centreY}); // nothing to its right
    // A speed of 3 is neither its patrol speed of 1.5 nor its rush speed of 6, so either behaviour
    // taking over would change the value checked below.
    arena.enemyObject->Get<Body>()->SetVelocity({3, 0});
    arena.game.Step(Frames(1));
    EXPECT_NEAR(arena.Velocity().x, 3, 0.01f);
    EXPECT_EQ(arena.enemy().FacingDirection(), 1);
}

// ---------------------------------------------------------------------------------------------------------
// Spike

struct SpikeArena : WalkerArena {
    // The speed is cleared only after the base constructor has waited for the enemy to wake. It
    // then stays at EnemyX, which PlayerAhead and PlayerAway rely on: they use fixed places 3
    // units in front of it and 8 behind.
    SpikeArena() : WalkerArena(Spike.templatePath, {EnemyX, Spike.centreY}) { enemy().speed = 0; }
    size_t Bursts() const {
        size_t n = 0;
        // Counts bursts still in the world, not bursts ever made, so the test must look for the
        // second while the first is still there.
        for (const auto& object : game.world.Objects()) n += object->Name() == "SpikeBurst";
        return n;
    }
    void PlayerAhead() {
        Throw({EnemyX + 3, 1}, {0, 0});
        game.Step(2);
    }
    void PlayerAway() {
        Throw({EnemyX - 8, 1}, {0, 0});
        game.Step(2);
    }
};

TEST(Spike, ThePlayerAheadRaisesItsSpikesOnceASightingAndTheyGoDownTwoSecondsAfterItLeaves) {
    SpikeArena arena;
    arena.PlayerAhead();
    EXPECT_TRUE(arena.enemy().invincible);
    EXPECT_EQ(arena.Bursts(), 1u);
    arena.game.Step(Frames(0.2f));
    EXPECT_EQ(arena.Bursts(), 1u) << "the burst came again while the player stayed";
    arena.PlayerAway();
    arena.PlayerAhead();
    EXPECT_EQ(arena.Bursts(), 2u) << "a new sighting shows a new burst";

    // The arena had set the speed to 0; it needs one again for the walk checked at the end.
    arena.enemy().speed = 1.5f;
    arena.PlayerAway();
    // PlayerAway has already stepped two frames, so this is about 0.03 s late, well within the 0.1
    // s tolerance.
    float leftAt = arena.game.world.Time();
    ASSERT_GE(arena.game.StepUntil([&] { return !arena.enemy().invincible; }, Frames(3)), 0);
    EXPECT_NEAR(arena.game.world.Time() - leftAt, 2, 0.1f) << "the spikes went down at the wrong time";
    arena.game.Step();
    EXPECT_FLOAT_EQ(arena.Velocity().x, 1.5f) << "it walks again";
}

TEST(Spike, WithItsSpikesOutAStompIsRefusedAndHurtsThePlayerButAFossilLands) {
    SpikeArena arena;
    arena.PlayerAhead();
    ASSERT_TRUE(arena.enemy().invincible);
    // Taken after the spikes came up, so the single point lost below belongs to the refused stomp.
    int before = arena.health();
    StompAtFastestFall(arena, Spike);
    arena.game.Step(20);
    EXPECT_EQ(arena.enemy().enemyHealth, 2);
    EXPECT_EQ(arena.health(), before - 1) << "the spikes did not hurt";
    arena.enemy().Damage(5, true);
    arena.game.Step(10);
    EXPECT_FALSE(arena.Alive());
}

// ---------------------------------------------------------------------------------------------------------
// Raptor

TEST(Raptor, AChargeIntoAWallStunsItForItsStunTimeThenItTurnsAway) {
    WalkerArena arena(Raptor.templatePath, {WallX - 14, Raptor.centreY});
    arena.game.PlacePlayer({WallX - 6, 1});
    ASSERT_GE(arena.game.StepUntil([&] { return arena.kind<Enemy_Raptor>().IsCharging(); }, 30), 0);
    arena.game.Step(3);
    EXPECT_FLOAT_EQ(arena.Velocity().x, 10);
    ASSERT_GE(arena.game.StepUntil([&] { return arena.kind<Enemy_Raptor>().IsStunned(); }, Frames(3)), 0);
    // This check and the one 0.2 s later bracket the stun: still held at 1.9 s, over by 2.1 s. It
    // faces the wall throughout and turns only at the end.
    arena.game.Step(Frames(1.9f));
    EXPECT_TRUE(arena.kind<Enemy_Raptor>().IsStunned());
    EXPECT_EQ(arena.Velocity().x, 0);
    EXPECT_EQ(arena.enemy().FacingDirection(), 1);
    arena.game.Step(Frames(0.2f));
    EXPECT_FALSE(arena.kind<Enemy_Raptor>().IsStunned());
    EXPECT_EQ(arena.enemy().FacingDirection(), -1) << "it did not turn away from the wall";
}

TEST(Raptor, AChargeThatReachesALedgeTurnsAboutAndPatrols) {
    WalkerArena arena(Raptor.templatePath, {LedgeX - 10, Raptor.centreY});
    // Something beyond the gap for it to look at once the player is out of its way; a raptor that sees
    // nothing at all only patrols.
    arena.game.world.Instantiate("templates/props/crate.yaml", {LedgeX + 4, 0.5f});
    arena.Throw({LedgeX - 3, 0.95f}, {0, 0});
    ASSERT_GE(arena.game.StepUntil([&] { return arena.kind<Enemy_Raptor>().IsCharging(); }, 30), 0);
    ASSERT_GE(arena.game.StepUntil([&] { return arena.enemy().FacingDirection() == -1; }, Frames(3)), 0);
    EXPECT_FALSE(arena.kind<Enemy_Raptor>().IsCharging());
    EXPECT_FALSE(arena.kind<Enemy_Raptor>().IsStunned());
    arena.game.Step(Frames(1.2f));
    // Its centre stands at 0.7, so a height above 0.5 means it is still on the ground.
    EXPECT_GT(arena.Position().y, 0.5f) << "it fell off";
    EXPECT_LT(arena.Position().x, LedgeX);
}

// ---------------------------------------------------------------------------------------------------------
// Rino

struct RinoArena : WalkerArena {
    explicit RinoArena(float x) : WalkerArena(Rino.templatePath, {x, Rino.centreY}) {}
    Enemy_Rino& rino() const { return kind<Enemy_Rino>(); }
    // Dazed is read from the armour flag, so a test waiting for the daze to end is really waiting
    // for invincible to return.
    bool Dazed() const { return !enemy().invincible; }
    /// Shows itself to the rino ahead of it and steps until it is dazed at the wall.
    void ChargeIntoTheWall() {
        game.PlacePlayer({Position().x + 6, 1});
        // An exception ends the whole test, whereas a failed ASSERT in here would only return from
        // this helper and let the test run on.
        if (game.StepUntil([&] { return Dazed(); }, Frames(5)) < 0) throw std::logic_error("never dazed");
    }
};

TEST(Rino, BlowsGlanceOffUntilAWallDazesItThenItCanBeHurtUntilTheArmourComesBackWithATurn) {
    RinoArena arena(WallX - 16);
    // Holds it in place while the player bites from 2.2 units behind. The charge has its own
    // speed, so it still reaches the wall below with this at 0.
    arena.enemy().speed = 0;
    arena.game.PlacePlayer({arena.Position().x - 2.2f, 1});
    arena.player().OnAttack();
    arena.game.Step(30);
    EXPECT_EQ(arena.enemy().enemyHealth, 3) << "a bite hurt it armoured";

    arena.ChargeIntoTheWall();
    EXPECT_GT(arena.Position().x, WallX - 3);
    float dazedAt = arena.game.world.Time();
    arena.game.PlacePlayer({arena.Position().x - 2.2f, 1});
    ASSERT_EQ(arena.player().FacingDirection(), 1);
    arena.player().OnAttack();
    // Nothing is stepped after OnAttack, so the bite has to land within that call.
    EXPECT_LT(arena.enemy().enemyHealth, 3);
    arena.game.Step(10);
    EXPECT_FALSE(arena.Alive()) << "a bite while dazed beats it";
    EXPECT_LT(arena.game.world.Time() - dazedAt, 3);
}

TEST(Rino, WhileDazedAStompAtTheFastestFallLandsAndTheDazeEndsWithATurn) {
    RinoArena arena(WallX - 16);
    arena.ChargeIntoTheWall();
    int before = arena.health();   // the charge may have run the player over
    arena.game.Step(Frames(0.6f)); // the player's protection after that hit has passed
    StompAtFastestFall(arena, Rino);
    ASSERT_TRUE(arena.StepUntilHurt(3, 60)) << "no stomp";
    arena.game.Step(10);
    EXPECT_EQ(arena.health(), before) << "its touch hurt first";
    EXPECT_EQ(arena.enemy().enemyHealth, 2);
    arena.Throw({WallX - 10, 0.95f}, {0, 0}); // off its back before the bounce brings it down again
    ASSERT_GE(arena.game.StepUntil([&] { return !arena.Dazed(); }, Frames(3.5f)), 0);
    // No frame is stepped after the armour returns, so the turn must come no later than the
    // armour.
    EXPECT_EQ(arena.enemy().FacingDirection(), -1) << "the armour came back without a turn";
}

TEST(Rino, ACrateInTheWayOfItsChargeIsSmashedAndItRunsOn) {
    RinoArena arena(4);
    Object* crate = arena.game.world.Instantiate("templates/props/crate.yaml", {16, 0.5f});
    // The Ref turns false once the crate is destroyed; the raw pointer would stay non-null and
    // could not tell.
    Ref<Object> crateRef = crate;
    arena.Throw({10, 0.95f}, {0, 0});
    ASSERT_GE(arena.game.StepUntil([&] { return arena.rino().IsCharging(); }, 10), 0);
    ASSERT_GE(arena.game.StepUntil([&] { return !crateRef; }, Frames(3)), 0) << "the crate stood";
    arena.game.Step(Frames(0.5f));
    EXPECT_TRUE(arena.rino().IsCharging());
    // The crate stood at 16, so being beyond it, still charging at the full 9, shows that the
    // smash neither stopped nor slowed it.
    EXPECT_GT(arena.Position().x, 16);
    EXPECT_FLOAT_EQ(arena.Velocity().x, 9);
}

} // namespace
} // namespace ff::test
