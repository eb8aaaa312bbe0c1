// The HUD's switch countdowns over traps.yaml: the shared count of whole seconds with its ticks and colours,
// and the long switches' minutes:seconds labels.
#include "engine/audio/world_audio.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "game/traps/Trap_Fire.h"
#include "game/ui/InGame_UI.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ff::test {
namespace {

constexpr int Second = 60;        // frames
constexpr float StandingY = 0.9f; // the player's centre on the flat ground
// Where the scene has the two switches that share the trapID "gate".
constexpr float LongSwitchAX = 24, LongSwitchBX = 27;

// GoogleTest builds a new fixture for each test, so counts, labels and queued sounds start afresh.
// `logs` is declared before `game` so that it exists before the world is built and is destroyed
// after it.
struct Countdowns : ::testing::Test {
    LogCapture logs;
    GameWorld game;
    void SetUp() override {
        game.Load("traps.yaml");
        game.WaitUntilReady();
    }
    InGame_UI& hud() { return *InGame_UI::Instance(); }
    Text& shared() { return *hud().countdownText; }
    // Taking the commands empties the queue, so a call counts the ticks since the previous call. A
    // bare `Ticks();` in a test throws away what came before the part being measured.
    int Ticks() {
        int ticks = 0;
        for (auto& command : game.world.FindSystem<WorldAudio>()->TakeCommands())
            if (command.kind == SoundCommand::Kind::Play && command.clip == "countdown_tick") ++ticks;
        return ticks;
    }
    // `rfind(prefix, 0) == 0` is a starts-with test. The prefix must match the one in `Label`, or
    // the two helpers would disagree about which labels exist.
    std::vector<Object*> Labels() {
        std::vector<Object*> labels;
        for (Object* child : hud().inGameUI->Children())
            if (child->Name().rfind("LargeCountdown_", 0) == 0) labels.push_back(child);
        return labels;
    }
    // "(none)" tells a label that is gone from one that is there with empty text.
    std::string Label(const std::string& trapID) {
        Object* label = game.world.FindByPath("Canvas/InGame/LargeCountdown_" + trapID);
        return label ? label->Get<Text>()->text : "(none)";
    }
};

// The tolerance absorbs float rounding in the blended colours; `second` serves the failure message
// alone.
void ExpectColour(const Colour& actual, const Colour& expected, int second) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4) << "at " << second << " s";
    EXPECT_NEAR(actual.g, expected.g, 1e-4) << "at " << second << " s";
    EXPECT_NEAR(actual.b, expected.b, 1e-4) << "at " << second << " s";
    EXPECT_NEAR(actual.a, expected.a, 1e-4) << "at " << second << " s";
}

TEST_F(Countdowns, FiveSecondsCountFromGreenTowardsRedWithATickEach) {
    struct Step {
        const char* text;
        Colour colour;
    };
    // Red is the elapsed share of the duration and green is the rest: after 2 of 5 seconds, "3"
    // shows with red 2/5 = 0.4 and green 0.6. The last count, "1", begins at 4/5, so full red is
    // never reached.
    const Step steps[] = {{"5", {0, 1, 0, 1}},
                          {"4", {0.2f, 0.8f, 0, 1}},
                          {"3", {0.4f, 0.6f, 0, 1}},
                          {"2", {0.6f, 0.4f, 0, 1}},
                          {"1", {0.8f, 0.2f, 0, 1}}};
    Ticks();
    hud().ShowCountdown(5);
    for (int second = 0; second < 5; ++second) {
        game.Step(Second / 10); // each count is looked at a tenth of a second in, mid-pulse
        EXPECT_EQ(shared().text, steps[second].text) << "at " << second << " s";
        ExpectColour(shared().colour, steps[second].colour, second);
        EXPECT_EQ(Ticks(), 1) << "at " << second << " s";
        EXPECT_GT(shared().GetObject().LocalScale().x, 1.2f) << "the pulse swells";
        // Together with the 6 frames above this makes 60, so the next look again falls a tenth
        // into its second.
        game.Step(Second - Second / 10);
    }
    // At 5.1 s the count is over: text, colour and scale are back at rest, and a zero handle means
    // that no count is running.
    game.Step(Second / 10);
    EXPECT_EQ(shared().text, "");
    ExpectColour(shared().colour, {0, 1, 0, 1}, 5);
    EXPECT_EQ(shared().GetObject().LocalScale(), Vec2(1, 1));
    EXPECT_EQ(hud().countdownCoroutine, 0u);
}

TEST_F(Countdowns, DurationsThatAreNotWholeOrNotPositive) {
    struct Case {
        float duration;
        std::vector<std::string> shown; // at 0, 1, 2... seconds, then empty
    };
    // A part second rounds up: 2.5 shows "3", "2", "1" for a whole second each and is empty at 3.1
    // s. Zero and negative durations show nothing and make no tick, yet must still clear the 9
    // that is running.
    for (const Case& c : {Case{2.5f, {"3", "2", "1"}}, Case{0, {}}, Case{-3, {}}}) {
        hud().ShowCountdown(9); // a count that each case replaces
        // Drops the tick of the replaced count, which would otherwise be added to this case's
        // total.
        Ticks();
        hud().ShowCountdown(c.duration);
        for (const std::string& text : c.shown) {
            game.Step(Second / 10);
            EXPECT_EQ(shared().text, text) << c.duration;
            game.Step(Second - Second / 10);
        }
        game.Step(Second / 10);
        EXPECT_EQ(shared().text, "") << c.duration;
        EXPECT_EQ(Ticks(), static_cast<int>(c.shown.size())) << c.duration;
        EXPECT_EQ(hud().countdownCoroutine, 0u) << c.duration;
    }
}

TEST_F(Countdowns, ARestartCountsTheNewDurationAfreshAndThereIsOnlyOneCount) {
    hud().ShowCountdown(5);
    game.Step(2 * Second);
    Ticks();
    hud().ShowCountdown(3);
    // No frame is stepped between the call and these checks: the first number, its colour and its
    // tick must come from `ShowCountdown` itself.
    EXPECT_EQ(shared().text, "3");
    ExpectColour(shared().colour, {0, 1, 0, 1}, 0);
    EXPECT_EQ(Ticks(), 1);
    game.Step(3 * Second + Second / 10);
    EXPECT_EQ(shared().text, "");
    // The two ticks are those of "2" and "1", as the one for "3" was taken above. Had the
    // five-second count survived, its own ticks would raise the total.
    EXPECT_EQ(Ticks(), 2) << "the first count ticks no more";
}

TEST_F(Countdowns, LabelsShowMinutesAndSecondsAndEnd) {
    hud().AddTimer("long", 90);
    EXPECT_EQ(Label("long"), "01:30");
    EXPECT_TRUE(game.world.FindByPath("Canvas/InGame/LargeCountdown_long")->ActiveInHierarchy())
        << "on screen";
    // 31.1 s into 90 leaves 59 whole seconds to show, which also takes the label across the
    // minute.
    game.Step(31 * Second + Second / 10);
    EXPECT_EQ(Label("long"), "00:59");
    hud().AddTimer("short", 5);
    EXPECT_EQ(Label("short"), "00:05");
    EXPECT_EQ(Labels().size(), 2u) << "each switch's count on its own label";
    game.Step(5 * Second + Second / 10);
    EXPECT_EQ(Label("short"), "(none)") << "an ended label goes";
    EXPECT_EQ(hud().countdownsUI.size(), 1u);
    EXPECT_EQ(hud().activeCountdowns.count("short"), 0u);
    // 36.2 s have passed in all, and 90 - 36 = 54: the short label's end did not disturb the long
    // one.
    EXPECT_EQ(Label("long"), "00:54");
    EXPECT_EQ(Ticks(), 0) << "labels count silently";
    auto& label = *game.world.FindByPath("Canvas/InGame/LargeCountdown_long")->Get<Text>();
    EXPECT_EQ(label.size, 30);
    EXPECT_EQ(label.colour, (Colour{1, 1, 1, 1}));
}

TEST_F(Countdowns, TwoSwitchesWithOneTrapIDShareTheirLabel) {
    game.PlacePlayer({LongSwitchAX, StandingY});
    // The dinosaur stays on the switch for these ten seconds, and the count still falls from 90 to
    // 80: standing there does not restart it.
    game.Step(10 * Second + Second / 10);
    EXPECT_EQ(Label("gate"), "01:20");
    // Looks the label up again at each call, so no pointer is kept across the restart. The label
    // must exist, as the result is not checked.
    auto labelColour = [&] {
        return game.world.FindByPath("Canvas/InGame/LargeCountdown_gate")->Get<Text>()->colour;
    };
    EXPECT_EQ(labelColour(), (Colour{1, 1, 1, 1})) << "a switch given no colour counts in white";
    game.PlacePlayer({LongSwitchBX, StandingY});
    game.Step();
    EXPECT_EQ(Label("gate"), "01:30") << "the second switch restarts the same label";
    EXPECT_EQ(labelColour(), (Colour{0.4f, 0.7f, 1, 1})) << "in the colour of the switch that restarted it";
    EXPECT_EQ(Labels().size(), 1u);
    EXPECT_EQ(hud().countdownsUI.size(), 1u);

    // The label runs out with the jet's hold, not a second or more after it.
    game.PlacePlayer({LongSwitchBX - 2, StandingY});
    auto& jet = *game.world.FindByPath("LongFireJet")->Get<Trap_Fire>();
    // The limit of 95 s leaves room beyond the 90 s hold. The extra frame after it lets the label
    // go whichever of the two is updated first.
    ASSERT_GE(game.StepUntil([&] { return jet.isWorking; }, 95 * Second), 0);
    game.Step();
    EXPECT_EQ(Label("gate"), "(none)");
    EXPECT_TRUE(logs.errors.empty());
}

TEST_F(Countdowns, ALabelComesBackWithTheInGamePanelAfterAPause) {
    hud().AddTimer("gate", 20);
    // `PauseButton` toggles: this call pauses, the next one resumes.
    hud().PauseButton();
    game.Step(Second);
    EXPECT_EQ(Label("gate"), "00:20") << "the count stands still while paused";
    hud().PauseButton();
    // 1.1 s of running time takes 20 to 19; had the paused second counted too, the label would
    // read 00:18.
    game.Step(Second + Second / 10);
    Object* label = game.world.FindByPath("Canvas/InGame/LargeCountdown_gate");
    ASSERT_NE(label, nullptr);
    // This also requires the label's parents to be active, so it fails if the panel has not come
    // back.
    EXPECT_TRUE(label->ActiveInHierarchy());
    EXPECT_EQ(Label("gate"), "00:19");
}

} // namespace
} // namespace ff::test
