// The caged character's cutscene and the end-game sequence, played through the real input path: every road
// out of a cutscene gives the dinosaur back (the last line, the held skip, the natural end and, in the end
// game, a tap), the dinosaur stays put and the level timer holds meanwhile, and afterwards Space is a jump
// and nothing else.
#include "cutscene_stage.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "engine/ui/font.h"
#include "game/core/PlayerManager.h"
#include "game/cutscenes/DialogueController.h"
#include "game/cutscenes/DialogueEndGameControler.h"
#include "game/cutscenes/TimelineManager.h"

#include <gtest/gtest.h>
#include <map>

namespace ff::test {
namespace {

constexpr int Lines = 3; // in the caged scene
// Foot heights are measured against this: more than 0.5 above it counts as a jump, within 0.05 as
// standing.
constexpr float Ground = 0;

struct CagedCutscene : CutsceneStage {
    CagedCutscene() : CutsceneStage("cutscene-caged.yaml") {}
    TimelinePlayer& Cutscene() { return Timeline("Cutscene"); }
    DialogueController& Box() { return *Find("CutsceneCanvas/DialogueBox").Get<DialogueController>(); }
    // The walk releases its key and runs one more frame after the cutscene starts, so callers see
    // the state one frame in.
    void Free() {
        WalkInUntil([&] { return Cutscene().IsPlaying(); });
    }
    /// Control is back, the timer runs and the reward is out.
    void ExpectOver() {
        // No frame is run here, so a caller has to step until the end of the cutscene has taken
        // effect.
        EXPECT_FALSE(Cutscene().IsPlaying());
        EXPECT_TRUE(ThePlayer().Enabled());
        EXPECT_TRUE(Manager().startTime);
        EXPECT_TRUE(Find("Reward").ActiveSelf());
        EXPECT_FALSE(Find("CutsceneCanvas").ActiveSelf());
    }
    /// Space after the cutscene makes the dinosaur jump, and the dialogue does not hear it.
    void ExpectSpaceJumpsOnly() {
        // Space also advances the dialogue, so the index is noted beforehand to show that this
        // press did not reach it.
        int line = Box().currentLineIndex;
        game.Key("space", true);
        game.Step(12);
        game.Key("space", false);
        // The height is read after a fifth of a second with no step in between, so the dinosaur is
        // measured in mid-jump.
        EXPECT_GT(game.FootY(), Ground + 0.5f) << "Space is a jump again";
        EXPECT_EQ(Box().currentLineIndex, line);
    }
};

TEST(CagedCutscene, FreeingTobbleFreezesThePlayerHoldsTheTimerAndTypesTheFirstLine) {
    CagedCutscene stage;
    EXPECT_FALSE(stage.Find("CutsceneCanvas/DialogueBox").ActiveInHierarchy()) << "waits hidden";
    EXPECT_TRUE(stage.Manager().startTime);
    stage.Free();
    EXPECT_FALSE(stage.ThePlayer().Enabled());
    // Switching the player off is not enough: the speed from walking in has to be taken away as
    // well, or the body would slide on.
    EXPECT_EQ(stage.game.PlayerBody().Velocity().x, 0);
    EXPECT_TRUE(stage.Find("CutsceneCanvas/DialogueBox").ActiveInHierarchy()) << "shown before it starts";
    EXPECT_TRUE(stage.Box().isTyping) << "the first line types out";
    // One frame after the start some characters must already show. A count of -1, which stands for
    // the whole line, would fail here.
    EXPECT_GT(stage.Line().visibleCharacters, 0);
    EXPECT_FALSE(stage.Find("Tobble").Get<Sprite>()->Enabled()) << "the caged look hides";
    EXPECT_EQ(stage.Find("Tobble").Get<Animator>()->State(), "free");
    EXPECT_TRUE(stage.Find("Cutscene/Camera").ActiveSelf());

    // Timer and position are taken with the cutscene already running, so two seconds with the walk
    // key down must leave both as they are.
    float timer = stage.Manager().timer;
    float x = stage.game.PlayerPosition().x;
    stage.game.Key("d", true); // the dinosaur does not walk off
    stage.game.Step(2 * Second);
    stage.game.Key("d", false);
    EXPECT_FLOAT_EQ(stage.Manager().timer, timer) << "the timer holds";
    EXPECT_NEAR(stage.game.PlayerPosition().x, x, 0.01f);
    EXPECT_TRUE(stage.Box().lineFullyDisplayed);
    EXPECT_TRUE(stage.Find("CutsceneCanvas/DialogueBox/Prompt").ActiveSelf());

    // Nobody reads on: the timeline runs to its end, tidies its canvas away and gives control back.
    ASSERT_GT(stage.game.StepUntil([&] { return !stage.Cutscene().IsPlaying(); }, 20 * Second), 0);
    // StepUntil gives a negative number when its condition is not met in time, so the assertion
    // above also shows that the timeline ended within 20 seconds.
    stage.ExpectOver();
    EXPECT_EQ(stage.Box().currentLineIndex, 0) << "the natural end leaves the dialogue as it stands";
    EXPECT_FALSE(stage.Find("Cutscene/Camera").ActiveSelf());
    // The timer needs a running frame to move on from the value it held.
    stage.game.Step();
    EXPECT_GT(stage.Manager().timer, timer) << "the timer runs again";
    stage.ExpectSpaceJumpsOnly();
}

TEST(CagedCutscene, PassingTheLastLineEndsItByKeyGamepadAndTouch) {
    // A new stage for each device keeps one run's finished dialogue from affecting the next.
    for (Press press : {Press::Key, Press::Pad, Press::Touch}) {
        SCOPED_TRACE(static_cast<int>(press));
        CagedCutscene stage;
        stage.Free();
        // A line takes two taps, one to show it whole and one to leave it, so three lines take six
        // and the sixth ends the cutscene.
        for (int line = 0; line < Lines; ++line) {
            stage.Tap(press); // completes the line at once
            EXPECT_TRUE(stage.Box().lineFullyDisplayed);
            // -1 lifts the limit on visible characters, so the whole line shows.
            EXPECT_EQ(stage.Line().visibleCharacters, -1);
            EXPECT_TRUE(stage.Cutscene().IsPlaying());
            stage.Tap(press); // moves on; past the last line it ends the cutscene
        }
        stage.ExpectOver();
        EXPECT_TRUE(stage.Box().allDialogueFinished);
        EXPECT_EQ(stage.Line().text, "");
        EXPECT_FALSE(stage.Find("Cutscene/Music").ActiveSelf());
        // A third of a second is long enough for a jump to show if the closing press had been
        // passed on to the dinosaur.
        stage.game.Step(20);
        EXPECT_NEAR(stage.game.FootY(), Ground, 0.05f) << "the press that ended it is no jump";
        stage.ExpectSpaceJumpsOnly();
    }
}

TEST(CagedCutscene, HoldingSkipForTwoSecondsOfGameTimeSkipsAndLettingGoEarlyDoesNot) {
    CagedCutscene stage;
    stage.Free();
    stage.Finger(true, stage.SkipButtonSpot());
    stage.game.Step(Second);
    // One second of the two needed fills half the ring.
    EXPECT_NEAR(stage.Fill(), 0.5f, 0.02f);
    stage.Finger(false, stage.SkipButtonSpot());
    stage.game.Step();
    EXPECT_EQ(stage.Fill(), 0) << "let go early, the ring empties";
    EXPECT_TRUE(stage.Cutscene().IsPlaying());

    stage.Finger(true, stage.SkipButtonSpot());
    stage.game.Step(Second / 2);
    stage.game.world.SetTimeScale(0); // paused: the hold stands still
    stage.game.Step(Second);
    // Half a second held gives a quarter of the ring, and the second spent at time scale 0 must
    // add nothing to it.
    EXPECT_NEAR(stage.Fill(), 0.25f, 0.02f);
    EXPECT_TRUE(stage.Cutscene().IsPlaying());
    stage.game.world.SetTimeScale(1);
    int frames = stage.game.StepUntil([&] { return !stage.Cutscene().IsPlaying(); }, 3 * Second);
    // Half a second of the hold is already done, so 1.5 seconds remain, which is 90 frames.
    EXPECT_NEAR(frames, 3 * Second / 2, 2);
    // The finger is still on the button when the skip takes effect; lifting it must leave the ring
    // empty and the cutscene ended.
    stage.Finger(false, stage.SkipButtonSpot());
    stage.game.Step();
    stage.ExpectOver();
    EXPECT_EQ(stage.Fill(), 0);
    EXPECT_TRUE(stage.Box().allDialogueFinished);
    stage.ExpectSpaceJumpsOnly();
}

TEST(CagedCutscene, PlayedAgainAndAgainItHearsItsStopOnceAndStillGivesControlBack) {
    CagedCutscene stage;
    auto& director = *stage.Find("Cutscene").Get<TimelineManager>();
    // The number of stop handlers is noted before the first play, because the scene may already
    // have some.
    size_t before = stage.Cutscene().stopped.size();
    for (int play = 0; play < 3; ++play) {
        // The director is called directly, so the cutscene can be played again without walking
        // into its trigger.
        director.PlayCutscene();
        stage.game.Step();
        EXPECT_FALSE(stage.ThePlayer().Enabled());
        director.SkipCutscene();
        stage.game.Step();
        stage.ExpectOver();
    }
    // Three plays add one handler, not three. A handler added on each play would answer a single
    // stop several times over.
    EXPECT_EQ(stage.Cutscene().stopped.size(), before + 1);
    director.PlayCutscene();
    // This fourth play is not skipped, so the handler from the first play has to serve the natural
    // end too.
    stage.game.StepUntil([&] { return !stage.Cutscene().IsPlaying(); }, 25 * Second);
    EXPECT_TRUE(stage.ThePlayer().Enabled()) << "run to its end, it still gives control back";
}

TEST(CagedCutscene, ACutsceneAfterAFallFreezesTheDinosaurThatCameBack) {
    CagedCutscene stage;
    // The address serves only to tell the old dinosaur from the new one and is not followed after
    // the fall.
    Object* first = stage.game.PlayerObject();
    PlayerManager::instance()->OnFalling();
    ASSERT_GT(stage.game.StepUntil(
                  [&] {
                      Object* now = stage.game.PlayerObject();
                      // Both conditions are needed: there is no player while the respawn is
                      // pending, and until the fallen one is removed the pointer is still the
                      // first.
                      return now && now != first;
                  },
                  3 * Second),
              0);
    stage.game.WaitUntilReady();
    stage.Free();
    // ThePlayer looks the component up afresh, so this reads the respawned dinosaur. A cutscene
    // holding on to the first one would leave this one free to walk.
    EXPECT_FALSE(stage.ThePlayer().Enabled()) << "the dinosaur that is there now";
    stage.Finger(true, stage.SkipButtonSpot());
    // The two extra frames give the two-second hold a margin to complete.
    stage.game.Step(2 * Second + 2);
    stage.Finger(false, stage.SkipButtonSpot());
    stage.game.Step();
    EXPECT_TRUE(stage.ThePlayer().Enabled());
}

TEST(CagedCutscene, ADinosaurCaughtGlidingClosesItsLeafForTheCutscene) {
    CagedCutscene stage;
    stage.game.PlacePlayer({6, Ground + 0.9f});
    stage.game.Step();
    stage.game.Key("d", true);
    stage.game.Key("space", true); // held from the jump on: a glide once it falls
    // Zero frames is a valid answer, since the condition may hold at once; a negative one means
    // that the glide did not start in time.
    ASSERT_GE(stage.game.StepUntil([&] { return stage.ThePlayer().IsGliding(); }, 2 * Second), 0);
    ASSERT_GE(stage.game.StepUntil([&] { return stage.Cutscene().IsPlaying(); }, 3 * Second), 0);
    // The keys are let go only after the cutscene has begun, so the dinosaur enters it with the
    // glide still held.
    stage.game.Key("d", false);
    stage.game.Key("space", false);
    stage.game.Step(Second);
    // The flag is read from the Animator, which sits below the player object, because that is what
    // the drawn look depends on.
    Animator& look = *stage.ThePlayer().GetObject().GetInChildren<Animator>();
    EXPECT_FALSE(look.GetBool("isGliding")) << "the leaf is shut while the cutscene holds it";
}

TEST(CagedCutscene, TheTypewriterShowsWholeCharactersOnlyAndSkipsTags) {
    CagedCutscene stage;
    // The twelve are four letters of the first word, a space, four of the second, the ellipsis,
    // another space and the tick. Four of them take more than one byte in UTF-8, so counting bytes
    // would give more.
    const std::string line = "Grüß dich… <b><color=#ffd166>✓</color></b>";
    constexpr int Visible = 12; // tags aside, each of ü, ß, … and ✓ counts once
    ASSERT_EQ(Font::CountVisible(line, true), static_cast<size_t>(Visible));
    // The line has to be replaced before the cutscene starts, because typing begins with it.
    stage.Box().dialogueLines = {line};
    stage.Free();
    int shown = stage.Line().visibleCharacters, frames = 0;
    // The limit of two seconds ends the loop even if typing does not finish; the frame count below
    // then fails.
    while (stage.Box().isTyping && frames < 2 * Second) {
        EXPECT_EQ(stage.Line().text, line) << "the whole line stands; only the count grows";
        stage.game.Step();
        ++frames;
        int now = stage.Line().visibleCharacters;
        // When the line is complete the count turns to -1, which would break the check that it
        // keeps growing, so negative values are passed over.
        if (now >= 0) {
            EXPECT_GE(now, shown);
            EXPECT_LE(now, Visible);
            shown = now;
        }
    }
    // 12 characters at 0.03 s take 0.36 s, or 21.6 frames. The tolerance covers the frame already
    // run when counting begins.
    EXPECT_NEAR(frames, Visible * 0.03f * Second, 2) << "0.03 s of real time per visible character";
    EXPECT_EQ(stage.Line().visibleCharacters, -1);
}

TEST(Font, CountsWhatAReaderSees) {
    // Text that is not a valid tag counts as it stands: the lone "<" is one of 5 characters, and
    // the malformed colour tag adds 11 to its x for 12. A line break counts as one, so
    // "two\nlines" has 9.
    const std::pair<const char*, size_t> cases[] = {
        {"abc", 3},   {"<color=#ff0000>ab</color>", 2},
        {"é…", 2},    {"<b>x</b><size=50%>y</size>", 2},
        {"a < b", 5}, {"<color=#zz>x", 12},
        {"", 0},      {"two\nlines", 9},
    };
    for (auto& [text, count] : cases) EXPECT_EQ(Font::CountVisible(text, true), count) << text;
    // With tags switched off the markup itself counts: 3 + 1 + 4 = 8.
    EXPECT_EQ(Font::CountVisible("<b>x</b>", false), 8u) << "plain text shows its tags";
}

struct EndGame : CutsceneStage {
    EndGame() : CutsceneStage("cutscene-endgame.yaml") {}
    TimelinePlayer& Sequence() { return Timeline("Ending"); }
    DialogueEndGameControler& Box() {
        return *Find("CutsceneCanvas/DialogueBox").Get<DialogueEndGameControler>();
    }
};

TEST(EndGame, ATapOnSkipEndsItAtOnceAndLeavesTheDialogueAsItStands) {
    EndGame stage;
    stage.WalkInUntil([&] { return stage.Sequence().IsPlaying(); });
    // The waiting figures go as the sequence's own actors appear, so a character is not seen
    // twice.
    EXPECT_FALSE(stage.Find("WemboWaiting").ActiveSelf());
    EXPECT_FALSE(stage.Find("HoofWaiting").ActiveSelf());
    EXPECT_TRUE(stage.Find("Ending/Wembo").ActiveSelf()) << "the actors take their places";
    EXPECT_FALSE(stage.ThePlayer().Enabled());
    EXPECT_TRUE(stage.Box().isTyping);

    // One frame on the button is enough here, where the caged cutscene asks for a two-second hold.
    stage.Finger(true, stage.SkipButtonSpot());
    stage.game.Step();
    stage.Finger(false, stage.SkipButtonSpot());
    stage.game.Step();
    EXPECT_FALSE(stage.Sequence().IsPlaying());
    EXPECT_TRUE(stage.ThePlayer().Enabled());
    EXPECT_TRUE(stage.Manager().startTime);
    EXPECT_TRUE(stage.Find("Goal").ActiveSelf());
    EXPECT_FALSE(stage.Find("CutsceneCanvas").ActiveSelf());
    EXPECT_FALSE(stage.Box().allDialogueFinished) << "the end game's skip keeps the box";
    EXPECT_NE(stage.Line().text, "");

    // The trigger fired once: walking through it again starts nothing.
    stage.game.PlacePlayer({10, 1});
    // The helper serves as a plain walk here: it moves the dinosaur from x = 10 past 17 and throws
    // if that takes more than ten seconds.
    stage.WalkInUntil([&] { return stage.game.PlayerPosition().x > 17; });
    EXPECT_FALSE(stage.Sequence().IsPlaying());
}

TEST(EndGame, ItEndsAfterItsLastLineAndOnItsOwnAtItsEnd) {
    for (bool read : {true, false}) {
        SCOPED_TRACE(read ? "read to the end" : "left to run");
        EndGame stage;
        stage.WalkInUntil([&] { return stage.Sequence().IsPlaying(); });
        if (read)
            for (int i = 0; i < 8; ++i) stage.Tap(Press::Key);
        else
            stage.game.StepUntil([&] { return !stage.Sequence().IsPlaying(); }, 25 * Second);
        EXPECT_FALSE(stage.Sequence().IsPlaying());
        EXPECT_TRUE(stage.ThePlayer().Enabled());
        EXPECT_TRUE(stage.Manager().startTime);
        EXPECT_TRUE(stage.Find("Goal").ActiveSelf());
        EXPECT_FALSE(stage.Find("CutsceneCanvas").ActiveSelf());
        // Both roads give control back in the same way; they differ in this flag, which is set by
        // reading past the last line and not by the timeline running out.
        EXPECT_EQ(stage.Box().allDialogueFinished, read);
    }
}

TEST(CutsceneEnter, ThePlayerWalkingInPlaysItsTimelineAndOthersDoNot) {
    // The timeline has no tracks and lasts half a second, so nothing but the trigger and the
    // timeline's own end is at work. The included flat level supplies the player.
    const std::map<std::string, std::string> files{{"timelines/short.yaml", "length: 0.5\ntracks: []\n"},
                                                   {"walk-in.yaml", R"(
include: [flat.yaml]
objects:
  - name: Scene
    components: [{ type: TimelinePlayer, timeline: timelines/short.yaml }]
  - name: Area
    position: [6, 0]
    layer: Zone
    components:
      - { type: CutsceneEnter, timelineDirector: /Scene }
      - { type: BoxCollider, isTrigger: true, size: [1, 4], offset: [0, 2] }
  - name: Stranger
    position: [20, 0.5]
    layer: Player
    components:
      - { type: Body, bodyType: kinematic }
      - { type: BoxCollider, isTrigger: true, size: [1, 1] }
)"}};
    GameWorld game(1, files);
    game.Load("walk-in.yaml");
    game.WaitUntilReady();
    auto& timeline = *game.world.FindByPath("Scene")->Get<TimelinePlayer>();
    int stops = 0;
    timeline.stopped.push_back([&](TimelinePlayer&) { ++stops; });
    game.world.FindByPath("Stranger")->SetPosition({6, 0.5}); // on the player's layer, without its tag
    // Ten frames give the physics time to notice the overlap, so a timeline that is still idle
    // means that the stranger was turned away.
    game.Step(10);
    EXPECT_FALSE(timeline.IsPlaying());
    game.Key("d", true);
    EXPECT_GT(game.StepUntil([&] { return timeline.IsPlaying(); }, 5 * Second), 0);
    game.Key("d", false);
    EXPECT_TRUE(game.PlayerComponent().Enabled()) << "it plays the timeline and does nothing more";
    // One second is twice the timeline's length, so it has ended by now, and a single stop shows
    // that it was not started again.
    game.Step(Second);
    EXPECT_EQ(stops, 1);
}

} // namespace
} // namespace ff::test
