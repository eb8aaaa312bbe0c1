// The whole encounter in the real arena: the doors, the boss controller's phase change and death, the
// switch, the dinosaur lost mid-attack, and phases that have removed themselves by their own death.
#include "boss_arena.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

// Reads the Block child of the gate, not the door's own IsOpen, so a test can hold the door's
// state and the thing that bars the way against each other. The door is named without a slash, as
// for BossArena::door, and must be in the scene: the found object is used at once.
bool GateIsSolid(BossArena& arena, const char* door) {
    return arena.Find(std::string("/") + door + "/Block")->ActiveSelf();
}

TEST(BossEncounter, EntryShutsTheGatesAndWakesVorakOnce) {
    BossArena arena;
    EXPECT_TRUE(arena.door("LeftDoor").IsOpen());
    EXPECT_FALSE(arena.Find("/Vorak")->ActiveSelf());
    EXPECT_FALSE(arena.doorSwitch().ActiveSelf());
    arena.Enter();
    // Enter returns on the frame the first form is active; these 30 frames more give both gates
    // time to shut.
    arena.game.Step(Frames(0.5f));
    for (const char* door : {"LeftDoor", "RightDoor"}) {
        EXPECT_FALSE(arena.door(door).IsOpen()) << door;
        EXPECT_TRUE(GateIsSolid(arena, door)) << door;
    }
    EXPECT_TRUE(arena.Find("/Vorak/PhaseOne")->ActiveSelf());
    EXPECT_FALSE(arena.Find("/Vorak/PhaseTwo")->ActiveSelf());
    // The jumper's health is already set while its object is still inactive, so it does not depend
    // on the second form having appeared.
    EXPECT_EQ(arena.jumper().enemyHealth, arena.boss().phaseTwoStartHealth);

    // Walking out through the entry area and in again changes nothing.
    arena.game.PlacePlayer({LedgeX, PlayerHalfHeight});
    // The start at x = 19 lies left of EntryX = 24, so this holds "d" and carries the dinosaur
    // through the entry area a second time. Placing it beyond the area would not count as an
    // entry.
    arena.RunTo(EntryX);
    EXPECT_FALSE(arena.door("LeftDoor").IsOpen());
    // The streamed front() is evaluated only when the check fails, that is when the list has an
    // entry, so an empty list is never asked for its first element.
    EXPECT_TRUE(arena.logs.errors.empty()) << arena.logs.errors.front();
}

TEST(BossEncounter, PhaseOneGivesWayToTheJumperWhichOpensWithALeap) {
    BossArena arena;
    arena.Enter();
    arena.StandOnLedge();
    // Health is written directly, past Damage and the armour, to try both sides of the limit: 51
    // must leave phase one in place, 50 must end it on the next frame.
    arena.one().enemyHealth = 51;
    arena.game.Step(5);
    EXPECT_FALSE(arena.boss().IsPhaseTwo());
    arena.one().enemyHealth = 50;
    arena.game.Step();
    EXPECT_TRUE(arena.boss().IsPhaseTwo());
    EXPECT_FALSE(arena.Find("/Vorak/PhaseOne")->ActiveSelf());
    EXPECT_NE(arena.Find("RoarRing"), nullptr) << "no effect at the change";
    // With the single step before it this makes 55 frames since the change. The wait that follows
    // allows 18 more, so the second form has to appear between about 0.9 and 1.2 seconds after the
    // first one goes.
    arena.game.Step(Frames(0.9f));
    EXPECT_FALSE(arena.Find("/Vorak/PhaseTwo")->ActiveSelf()) << "the second form came early";
    // An ASSERT, as the checks below read the place and state of a form that has to be there.
    // Until stops on the first frame it is active, so they see it just as it appears.
    ASSERT_TRUE(arena.Until([&] { return arena.Find("/Vorak/PhaseTwo")->ActiveSelf(); }, 0.3f));
    EXPECT_NEAR(arena.Find("/Vorak/PhaseTwo")->Position().x, ArenaMiddleX, 0.3f);
    EXPECT_EQ(arena.jumper().CurrentState(), Enemy_Vorak_JumpPhase::State::Jumping);
    // The state alone would not prove a leap; a few frames later the body itself must be moving
    // up.
    arena.game.Step(5);
    EXPECT_GT(arena.Find("/Vorak/PhaseTwo")->Get<Body>()->Velocity().y, 0) << "no opening leap";
}

TEST(BossEncounter, DeathShowsTheSwitchFourSecondsLaterAndTheSwitchRaisesTheGates) {
    BossArena arena;
    arena.Enter();
    arena.StandOnLedge();
    arena.ReachPhaseTwo();
    // ReachPhaseTwo returns with the jumper idle on the floor, where it can be hurt, and 100
    // points are meant to finish it in one blow.
    arena.jumper().Damage(100, true);
    arena.game.Step();
    EXPECT_TRUE(arena.boss().IsPhaseTwoDead());
    arena.game.Step(Frames(0.6f));
    EXPECT_FALSE(arena.Find("/Vorak/PhaseTwo")->ActiveSelf()) << "still there after the death delay";
    EXPECT_NE(arena.Find("VorakFall"), nullptr) << "no death animation";
    arena.game.Step(Frames(1.5f));
    EXPECT_NE(arena.Find("VorakDeathBurst"), nullptr) << "no death burst";
    // The steps since the blow add up to 1 + 36 + 90 + 102 = 229 frames, about 3.8 seconds, and
    // the switch must still be hidden. The next wait adds at most 24 frames, so it has to show by
    // about 4.2 seconds.
    arena.game.Step(Frames(1.7f));
    EXPECT_FALSE(arena.doorSwitch().ActiveSelf()) << "the switch came early";
    ASSERT_TRUE(arena.Until([&] { return arena.doorSwitch().ActiveSelf(); }, 0.4f));

    // The dinosaur is put four units short and then run onto the switch, because an area reacts to
    // a body moving in and not to one placed inside it.
    arena.game.PlacePlayer({ArenaMiddleX - 4, PlayerHalfHeight});
    arena.RunTo(ArenaMiddleX);
    EXPECT_TRUE(arena.Get<VorakDoorSwitch>("/Vorak/DoorSwitch").HasBeenUsed());
    arena.game.Step(Frames(1.5f));
    for (const char* door : {"LeftDoor", "RightDoor"}) {
        EXPECT_TRUE(arena.door(door).IsOpen()) << door;
        EXPECT_FALSE(GateIsSolid(arena, door)) << door;
    }
    EXPECT_TRUE(arena.logs.errors.empty()) << arena.logs.errors.front();
}

// A phase removed by its own death counts as beaten: the encounter still ends with the switch shown.
TEST(BossEncounter, RunsToItsEndWhenAPhaseRemovedItselfByItsOwnDeath) {
    struct Case {
        const char* what;
        // Puts the flying form in the jumper's place as the second phase.
        bool flierAsPhaseTwo;
    };
    for (Case c : {Case{"phase one killed outright", false}, Case{"the flier as phase two", true}}) {
        SCOPED_TRACE(c.what);
        BossArena arena;
        if (c.flierAsPhaseTwo) {
            // Made and put to sleep before Enter, so that it is the boss controller that wakes it
            // at the phase change, as it would the jumper.
            Object* flier =
                arena.game.world.Instantiate("templates/boss/vorak-flier.yaml", {ArenaMiddleX, 6});
            flier->SetActive(false);
            // The controller holds the second form both as an object and as an enemy; the two must
            // be replaced together, or it would show one form and watch the health of another.
            arena.boss().phaseTwoObject = flier;
            arena.boss().phaseTwoEnemy = flier->Get<Enemy>();
        }
        arena.Enter();
        arena.StandOnLedge();
        if (c.flierAsPhaseTwo) {
            arena.one().enemyHealth = 50;
            ASSERT_TRUE(arena.Until([&] { return arena.boss().phaseTwoObject->ActiveSelf(); }, 1.5f));
            arena.game.Step(Frames(1));
            // The flier is armoured in flight and loses one point per hit, so the armour is taken
            // off and its health set to 1 to make a single blow deadly.
            arena.boss().phaseTwoEnemy->invincible = false;
            arena.boss().phaseTwoEnemy->enemyHealth = 1;
            arena.boss().phaseTwoEnemy->Damage(1, true);
        } else {
            // Hitting for its whole health skips every value from 50 down to 1, so the controller
            // must notice the death itself and not just a low health.
            arena.one().Damage(arena.one().enemyHealth, true); // from above 50 straight to 0
            ASSERT_TRUE(arena.Until([&] { return arena.Find("/Vorak/PhaseTwo")->ActiveSelf(); }, 1.5f))
                << "no second form";
            // Struck on the first frame it is active, during its opening leap, without waiting for
            // it to land.
            arena.jumper().Damage(100, true);
        }
        // Eight seconds leave ample room for the four that normally pass between the last death
        // and the switch.
        ASSERT_TRUE(arena.Until([&] { return arena.doorSwitch().ActiveSelf(); }, 8))
            << "the arena stays sealed";
        if (c.flierAsPhaseTwo) {
            // The reference turns false once its object is destroyed. The jumper is not checked
            // this way, since its death merely hides it: its object can still be found afterwards.
            EXPECT_FALSE(arena.boss().phaseTwoObject) << "the flier was not removed";
        } else {
            EXPECT_FALSE(arena.boss().phaseOneObject) << "phase one was not removed";
        }
        EXPECT_TRUE(arena.logs.errors.empty()) << arena.logs.errors.front();
    }
}

// Lost in the middle of each form's attack, the dinosaur comes back at the arena's checkpoint and the fight
// goes on: the form attacks it again.
TEST(BossEncounter, GoesOnWhenTheDinosaurIsLostMidAttackAndComesBack) {
    struct Case {
        const char* what;
        bool phaseTwo;
    };
    for (Case c : {Case{"phase one mid-charge", false}, Case{"the jumper mid-leap", true}}) {
        SCOPED_TRACE(c.what);
        BossArena arena;
        arena.Enter();
        arena.StandOnLedge();
        // Held as a std::function so that the second case can put another lambda in its place.
        // Each call looks the form up again, and Get throws if it has vanished, which fails the
        // test.
        std::function<bool()> attacking = [&] { return arena.one().IsCharging(); };
        if (c.phaseTwo) {
            arena.ReachPhaseTwo();
            attacking = [&] {
                return arena.jumper().CurrentState() == Enemy_Vorak_JumpPhase::State::Jumping;
            };
        }
        ASSERT_TRUE(arena.Until(attacking, 4));
        // Loses the dinosaur the way a fall does, without moving it to a pit, so the loss lands
        // exactly in the middle of the attack.
        PlayerManager::instance()->OnFalling();
        arena.game.Step(Frames(0.3f));
        EXPECT_EQ(arena.game.PlayerObject(), nullptr);
        ASSERT_TRUE(arena.Until([&] { return arena.game.PlayerObject() != nullptr; }, 3)) << "no respawn";
        EXPECT_NEAR(arena.game.PlayerPosition().x, LedgeX, 1) << "not back at the arena's checkpoint";
        // The attack under way has to end first; otherwise the next wait would be met by that same
        // attack and prove nothing about a new one.
        ASSERT_TRUE(arena.Until([&] { return !attacking(); }, 4));
        EXPECT_TRUE(arena.Until(attacking, 6)) << "the form stopped attacking";
        EXPECT_FALSE(arena.door("LeftDoor").IsOpen());
        EXPECT_TRUE(arena.logs.errors.empty()) << arena.logs.errors.front();
    }
}

} // namespace
} // namespace ff::test
