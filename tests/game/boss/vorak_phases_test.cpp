// Vorak's three forms through their real templates in the real arena: each goes through its whole cycle,
// warns before it attacks, hurts the dinosaur, and can be hurt only while it is open.
#include "boss_arena.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/spawners/HazardSpawner.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

using JumpState = Enemy_Vorak_JumpPhase::State;

TEST(VorakPhaseOne, WindsUpChargesIntoTheWallAndIsOpenOnlyWhileStunned) {
    BossArena arena;
    arena.Enter();
    arena.StandOnLedge();
    Enemy_VorakPhaseOne& one = arena.one();
    int health = one.enemyHealth;

    ASSERT_TRUE(arena.Until([&] { return one.IsWindingUp(); }, 3)) << "no wind-up";
    // A few frames pass so that the animation and the speed belong to the wind-up and not to the
    // moment it began.
    arena.game.Step(3);
    EXPECT_EQ(arena.Find("/Vorak/PhaseOne")->Get<Animator>()->State(), "windup");
    EXPECT_NEAR(arena.Find("/Vorak/PhaseOne")->Get<Body>()->Velocity().x, 0, 0.01f)
        << "it stands for the warning";
    // Health is compared after each refused hit against the value read at the start, so damage let
    // through in an earlier state would also show here.
    one.Damage(5, false);
    EXPECT_EQ(one.enemyHealth, health) << "hurt while winding up";

    ASSERT_TRUE(arena.Until([&] { return one.IsCharging(); }, 1.5f));
    arena.game.Step(3);
    // Negative x is to the left: the form starts its first charge toward the left wall, and the
    // facing check at the end depends on that.
    EXPECT_LT(arena.Find("/Vorak/PhaseOne")->Get<Body>()->Velocity().x, -10) << "charges the way it faces";
    one.Damage(5, false);
    EXPECT_EQ(one.enemyHealth, health) << "hurt while charging";

    ASSERT_TRUE(arena.Until([&] { return one.IsStunned(); }, 4)) << "never reached the wall";
    EXPECT_FALSE(one.invincible);
    EXPECT_LT(arena.Find("/Vorak/PhaseOne")->Position().x, 22) << "stunned at the left wall";
    EXPECT_TRUE(arena.Get<HazardSpawner>("/RockRain").IsSpawning()) << "no rock rain";
    // The rain needs a moment to produce its first rock mark. These 42 frames must also stay
    // inside the stun, as the hit that follows is expected to land.
    arena.game.Step(Frames(0.7f));
    EXPECT_NE(arena.Find("Warning"), nullptr) << "no mark on the ground under a rock";
    one.Damage(5, false);
    // Exactly five points are gone in all, which shows that this hit counted and the two before it
    // did not.
    EXPECT_EQ(one.enemyHealth, health - 5);

    ASSERT_TRUE(arena.Until([&] { return !one.IsStunned(); }, 4));
    arena.game.Step();
    EXPECT_TRUE(one.invincible);
    // Facing is +1 to the right. Having run left into the wall, the form must now look right, or
    // its next charge would go nowhere.
    EXPECT_EQ(one.FacingDirection(), 1) << "turns away from the wall";
    EXPECT_TRUE(arena.logs.errors.empty()) << arena.logs.errors.front();
}

// The ledge is left out on purpose: Enter leaves the dinosaur on the floor just past x = 24, in
// the way of the charge.
TEST(VorakPhaseOne, ItsChargeHurtsADinosaurOnTheFloor) {
    BossArena arena;
    arena.Enter();
    int before = arena.health();
    ASSERT_TRUE(arena.Until([&] { return arena.health() < before; }, 4)) << "the charge passed harmlessly";
    // Either state will do, since the hit may be noticed on the frame in which the charge ends at
    // the wall.
    EXPECT_TRUE(arena.one().IsCharging() || arena.one().IsStunned());
}

TEST(VorakJumpPhase, LeapsSlamsAndSendsAShockwaveOpenOnlyOnTheGround) {
    BossArena arena;
    arena.Enter();
    arena.StandOnLedge();
    arena.ReachPhaseTwo();
    Enemy_Vorak_JumpPhase& jumper = arena.jumper();
    int health = jumper.enemyHealth;

    // ReachPhaseTwo has waited for the Idle state, so the form stands on the floor here.
    EXPECT_FALSE(jumper.invincible) << "shut on the ground";
    jumper.Damage(5, false);
    EXPECT_EQ(jumper.enemyHealth, health - 5);

    Animator& anim = *arena.Find("/Vorak/PhaseTwo")->Get<Animator>();
    ASSERT_TRUE(arena.Until([&] { return anim.State() == "crouch"; }, 3)) << "no warning before the leap";
    // The warning shows in the animation alone; the state stays Idle through the crouch and
    // changes with the leap itself.
    EXPECT_EQ(jumper.CurrentState(), JumpState::Idle);
    ASSERT_TRUE(arena.Until([&] { return jumper.CurrentState() == JumpState::Jumping; }, 0.6f));
    EXPECT_TRUE(jumper.invincible) << "open while rising";
    jumper.Damage(5, false);
    // Still five below the start: the hit on the ground counted, the one in the rise did not.
    EXPECT_EQ(jumper.enemyHealth, health - 5);

    ASSERT_TRUE(arena.Until([&] { return jumper.CurrentState() == JumpState::Slamming; }, 1.5f));
    EXPECT_FALSE(jumper.invincible) << "shut in the slam";
    EXPECT_LT(arena.Find("/Vorak/PhaseTwo")->Get<Body>()->Velocity().y, -20);

    // Idle after Slamming means it has landed, and the wave must exist on that very frame.
    ASSERT_TRUE(arena.Until([&] { return jumper.CurrentState() == JumpState::Idle; }, 1.5f));
    Object* wave = arena.Find("Shockwave");
    ASSERT_NE(wave, nullptr) << "no shockwave on landing";
    // The wave pointer is used within its first half second, while the wave still exists. Later it
    // is looked up by name again, because the pointer would not tell that the object is gone.
    arena.game.Step(Frames(0.5f));
    EXPECT_GT(wave->Find("Right")->Position().x - wave->Find("Left")->Position().x, 8)
        << "its crests run apart";
    // Together with the earlier half second this is 102 frames, 1.7 seconds after the landing. It
    // must stay shorter than the way to the next landing, whose wave would have the same name.
    arena.game.Step(Frames(1.2f));
    EXPECT_EQ(arena.Find("Shockwave"), nullptr) << "the shockwave stays";
    EXPECT_TRUE(arena.logs.errors.empty()) << arena.logs.errors.front();
}

TEST(VorakJumpPhase, TheShockwaveHurtsADinosaurThatDoesNotJumpIt) {
    BossArena arena;
    arena.Enter();
    arena.StandOnLedge();
    arena.ReachPhaseTwo();
    float x = arena.Find("/Vorak/PhaseTwo")->Position().x;
    // Nine units to the side keeps the dinosaur clear of the form itself, so that it is the wave
    // running along the floor that reaches it.
    arena.game.PlacePlayer({x + 9, PlayerHalfHeight});
    int before = arena.health();
    ASSERT_TRUE(arena.Until([&] { return arena.Find("Shockwave") != nullptr; }, 4));
    EXPECT_TRUE(arena.Until([&] { return arena.health() < before; }, 1.5f)) << "the wave passed harmlessly";
}

TEST(VorakJumpPhase, HopsOnADinosaurUnderItAtMostEveryFifthOfASecond) {
    BossArena arena;
    arena.Enter();
    arena.StandOnLedge();
    arena.ReachPhaseTwo();
    Enemy_Vorak_JumpPhase& jumper = arena.jumper();
    Object& boss = *arena.Find("/Vorak/PhaseTwo");
    // Read before the dinosaur is moved under the form, so that damage from the very first touch
    // is counted.
    int before = arena.health();
    arena.game.PlayerObject()->SetPosition({boss.Position().x + 0.5f, PlayerHalfHeight});
    // Twelve frames is the longest the form may take to notice a dinosaur beneath it; a hop uses
    // the same Jumping state as a full leap.
    ASSERT_TRUE(arena.Until([&] { return jumper.CurrentState() == JumpState::Jumping; }, 0.2f)) << "no hop";
    EXPECT_GT(boss.Get<Body>()->Velocity().y, 5);
    arena.game.Step();
    // Exactly one point must be lost, so contact that hurt again on the following frame would fail
    // here.
    EXPECT_EQ(arena.health(), before - 1) << "the hop throws the dinosaur back";
}

// ---------------------------------------------------------------------------------------------------------
// The flying form, made in the arena with the boss asleep.

struct FlierArena : BossArena {
    // Enter is not called, so the gates stay open and the first form never joins in. The base is
    // built first, which means the scene is loaded and the player ready before the flier is made.
    FlierArena() {
        flier = game.world.Instantiate("templates/boss/vorak-flier.yaml", {ArenaMiddleX, 6});
        // The reference is tested before phase() follows it, so a flier that has been destroyed
        // makes the wait run out and throw instead of reaching into a missing object.
        if (!Until([&] { return flier && phase().IsActive(); }, 2))
            throw std::logic_error("the flier never woke");
    }
    // A Ref empties itself when its object is destroyed, which a plain pointer would not. phase()
    // and body() may be used only while it is set.
    Ref<Object> flier;
    Enemty_VorakPhaseTwo& phase() const { return *flier->Get<Enemty_VorakPhaseTwo>(); }
    Body& body() const { return *flier->Get<Body>(); }
};

TEST(VorakFlier, FlapsBetweenFloorAndCeilingAndIsArmouredInFlight) {
    FlierArena arena;
    // Both start far outside the arena's heights, so the first frame replaces them with real
    // values.
    float lowest = 100, highest = -100;
    int flaps = 0;
    bool wasRising = false;
    for (int frame = 0; frame < Frames(6); ++frame) {
        arena.game.Step();
        float y = arena.flier->Position().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        bool rising = arena.body().Velocity().y > 0;
        // Counts the turns from not rising to rising: up, up, down, up gives two flaps, however
        // many frames each lasts. Over six seconds at least seven are wanted, more than one a
        // second.
        if (rising && !wasRising) ++flaps;
        wasRising = rising;
    }
    EXPECT_GT(flaps, 6) << "its clip's flaps lift it";
    EXPECT_GT(lowest, 3) << "it keeps off the floor";
    EXPECT_LT(highest, 10) << "it keeps under the ceiling";
    int health = arena.phase().enemyHealth;
    arena.phase().Damage(5, false);
    EXPECT_EQ(arena.phase().enemyHealth, health) << "hurt in flight";
    // The armour spares the health, yet the blow is not without effect: the body's gravity must
    // read 0 right after it, with no step in between.
    EXPECT_EQ(arena.body().GravityScale(), 0) << "a refused hit still stops it";
}

TEST(VorakFlier, HangsThenDivesOnTheDinosaurAndIsOpenWhileStunned) {
    FlierArena arena;
    // Straight below the flier, on the floor: the dive needs the dinosaur under it, and the blast
    // must reach it.
    arena.game.PlacePlayer({arena.flier->Position().x, PlayerHalfHeight});
    Enemty_VorakPhaseTwo& phase = arena.phase();
    ASSERT_TRUE(arena.Until([&] { return phase.IsDiving(); }, 3)) << "never dived";
    // The height at the first frame of the dive. After 24 frames the flier may be at most 0.3 away
    // from it, although it already counts as diving.
    float top = arena.flier->Position().y;
    arena.game.Step(Frames(0.4f));
    EXPECT_NEAR(arena.flier->Position().y, top, 0.3f) << "it hangs before the drop";
    EXPECT_EQ(arena.flier->Get<Animator>()->State(), "dive");
    int before = arena.health();
    ASSERT_TRUE(arena.Until([&] { return phase.IsStunned(); }, 2)) << "never landed";
    EXPECT_LT(arena.health(), before) << "the dive hurt nobody";
    EXPECT_NE(arena.Find("DiveBlast"), nullptr);
    EXPECT_FALSE(phase.invincible);
    int health = phase.enemyHealth;
    phase.Damage(5, false);
    // Unlike the other two forms, which lose the full five points, the flier loses one whatever
    // the strength of the hit.
    EXPECT_EQ(phase.enemyHealth, health - 1) << "each hit costs one point";
    arena.game.Step(10);
    EXPECT_NEAR(arena.body().Velocity().y, 0, 0.01f) << "the stunned flier is held on the floor";

    ASSERT_TRUE(arena.Until([&] { return !phase.IsStunned(); }, 3.5f));
    EXPECT_TRUE(phase.invincible);
    // A speed above 6 upward within a second of the stun shows that it takes off again and does
    // not stay on the floor.
    ASSERT_TRUE(arena.Until([&] { return arena.body().Velocity().y > 6; }, 1)) << "no take-off beat";
    EXPECT_TRUE(arena.logs.errors.empty()) << arena.logs.errors.front();
}

} // namespace
} // namespace ff::test
