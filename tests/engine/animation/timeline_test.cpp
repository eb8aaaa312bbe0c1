// The timeline player: tracks over scene objects, cues that fire once as the playhead passes them, music
// that belongs to its object, and the "stopped" notice on every road out.
#include "engine/animation/timeline.h"
#include "engine/audio/world_audio.h"
#include "engine/base/data_error.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_rect.h"
#include "support/game_world.h"

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

namespace ff::test {
namespace {

// Targets are looked up from the player's own object, '.' is that object itself, and a leading
// slash starts at the scene's root. Bars and Late begin inactive so that a cue switching them on
// can be seen.
const std::map<std::string, std::string> Files{{"timelines/walk-on.yaml", R"(
length: 2
tracks:
  - target: Actor
    position: [[0.5, [0, 0]], [1.5, [4, 0]]]
    mirrored: [[1.5, true]]
  - target: Bars
    active: [[0, true], [1.9, false]]
  - target: /Overlay/Bar
    anchored: [[0, [0, 100]], [0.5, [0, 0]]]
  - target: Music
    music: [[0.25, ending]]
)"},
                                               {"timelines/stops-itself.yaml", R"(
length: 3
tracks:
  - target: .
    signal: [[1, Stop]]
  - target: Late
    active: [[2, true]]
)"},
                                               {"scene.yaml", R"(
objects:
  - name: Cutscene
    components: [{ type: TimelinePlayer, timeline: timelines/walk-on.yaml }]
    children:
      - name: Actor
        position: [-3, 0]
      - name: Bars
        active: false
      - name: Music
  - name: Stopper
    components: [{ type: TimelinePlayer, timeline: timelines/stops-itself.yaml }]
    children:
      - name: Late
        active: false
  - name: Overlay
    components: [{ type: Canvas }, { type: UiRect }]
    children:
      - name: Bar
        components: [{ type: UiRect }]
)"}};

// Loads the scene into a fresh game world for each test and counts the stop notices. Find
// dereferences its result, so the path must exist.
struct TimelineStage {
    GameWorld game{1, Files};
    int stops = 0;
    TimelineStage() { game.Load("scene.yaml"); }
    Object& Find(const std::string& path) { return *game.world.FindByPath(path); }
    // Every call adds another listener, so a test takes each player once and keeps the reference;
    // a second call would count each stop twice.
    TimelinePlayer& Player(const std::string& path) {
        auto& player = *Find(path).Get<TimelinePlayer>();
        player.stopped.push_back([this](TimelinePlayer&) { ++stops; });
        return player;
    }
    // Turns seconds into whole steps at 60 a second. Adding 0.5 rounds to the nearest step, so 0.6
    // gives 36 even if the float product falls just short.
    void Seconds(float s) { game.Step(static_cast<int>(s * 60 + 0.5f)); }
};

TEST(Timeline, TracksMoveTurnAndShowObjectsUntilItStopsByItselfAtItsEnd) {
    TimelineStage stage;
    TimelinePlayer& timeline = stage.Player("Cutscene");
    Object& actor = stage.Find("Cutscene/Actor");
    timeline.Play();
    EXPECT_TRUE(timeline.IsPlaying());
    EXPECT_TRUE(stage.Find("Cutscene/Bars").ActiveSelf()) << "a cue at 0 fires as it starts";
    EXPECT_FLOAT_EQ(actor.LocalPosition().x, -3) << "untouched before its first key";
    EXPECT_FLOAT_EQ(stage.Find("Overlay/Bar").Get<UiRect>()->anchoredPosition.y, 100);
    stage.Seconds(1);
    // At 1 s the playhead is midway between the keys at 0.5 and 1.5. The wide bounds around 2
    // leave room for easing and for a step either way.
    EXPECT_GT(actor.LocalPosition().x, 0.5f);
    EXPECT_LT(actor.LocalPosition().x, 3.5f);
    EXPECT_FALSE(actor.Mirrored());
    EXPECT_FLOAT_EQ(stage.Find("Overlay/Bar").Get<UiRect>()->anchoredPosition.y, 0);
    stage.Seconds(0.6f);
    // Timeline position keys are local positions, not offsets: from a start of -3 the actor ends
    // at 4, not at 1.
    EXPECT_FLOAT_EQ(actor.LocalPosition().x, 4);
    EXPECT_TRUE(actor.Mirrored());
    EXPECT_EQ(stage.stops, 0);
    // Brings the total to 2.1 s, past both the cue at 1.9 and the length of 2.
    stage.Seconds(0.5f);
    EXPECT_FALSE(stage.Find("Cutscene/Bars").ActiveSelf());
    EXPECT_FALSE(timeline.IsPlaying());
    EXPECT_EQ(stage.stops, 1) << "the natural end announces the stop once";
    // Runs on after the end to catch a notice that is repeated on later steps.
    stage.Seconds(1);
    EXPECT_EQ(stage.stops, 1);
}

TEST(Timeline, StopAnnouncesOnlyWhilePlayingAndPlayStartsAfresh) {
    TimelineStage stage;
    TimelinePlayer& timeline = stage.Player("Cutscene");
    timeline.Stop();
    EXPECT_EQ(stage.stops, 0) << "nothing to stop";
    timeline.Play();
    stage.Seconds(1);
    timeline.Stop();
    EXPECT_EQ(stage.stops, 1);
    EXPECT_FALSE(timeline.IsPlaying());
    float x = stage.Find("Cutscene/Actor").LocalPosition().x;
    // Stopped at 1 s, the actor is between two keys, so any further playing would show as a change
    // in x.
    stage.Seconds(0.5f);
    EXPECT_FLOAT_EQ(stage.Find("Cutscene/Actor").LocalPosition().x, x) << "stopped where it was";
    timeline.Play();
    stage.Seconds(0.5f);
    timeline.Play(); // again while playing: from the start, without a stop
    // Play returns the playhead to 0 itself, before any step. The count stays at 1 because a
    // restart is not announced as a stop.
    EXPECT_FLOAT_EQ(timeline.Time(), 0);
    EXPECT_EQ(stage.stops, 1);
}

TEST(Timeline, ACueThatStopsTheTimelineEndsItsPassAndLaterCuesNeverFire) {
    TimelineStage stage;
    TimelinePlayer& timeline = stage.Player("Stopper");
    timeline.Play();
    // Runs past the length of 3. A single stop could also come from the natural end, so it is
    // Late, due at 2 and still inactive, that proves the signal at 1 ended the run.
    stage.Seconds(3.5f);
    EXPECT_EQ(stage.stops, 1);
    EXPECT_FALSE(stage.Find("Stopper/Late").ActiveSelf());
}

TEST(Timeline, MusicPlaysFromItsCueAndStopsWithTheTimelineOrItsObject) {
    TimelineStage stage;
    auto& audio = *stage.game.world.FindSystem<WorldAudio>();
    TimelinePlayer& timeline = stage.Player("Cutscene");
    // This voice is never played; it only reveals the numbering. No other voice may be created
    // between here and the timeline's own, or the number worked out below would be wrong.
    int before = audio.CreateVoice("Music"); // voices are numbered in order: the timeline's comes next
    timeline.Play();
    // Half a second takes the playhead past the music cue at 0.25.
    stage.Seconds(0.5f);
    int voice = before + 1;
    EXPECT_TRUE(audio.IsPlaying(voice));
    stage.Find("Cutscene/Music").SetActive(false);
    // The music is checked only after a step has run with its object switched off.
    stage.game.Step();
    EXPECT_FALSE(audio.IsPlaying(voice)) << "switching its object off silences it";

    stage.Find("Cutscene/Music").SetActive(true);
    // The timeline was still running, so this restarts it and the cue at 0.25 is passed again. The
    // same voice number is expected to play, so no new voice is made.
    timeline.Play();
    stage.Seconds(0.5f);
    EXPECT_TRUE(audio.IsPlaying(voice));
    timeline.Stop();
    // No step comes between the stop and this check: Stop silences the voice directly.
    EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST(Timeline, BadDataNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"length: 2\ntracks:\n  - target: A\n    wobble: [[0, 1]]\n",
         "broken.yaml:4: unknown timeline track"},
        {"length: 2\ntracks:\n  - position: [[0, [1, 1]]]\n", "broken.yaml:3: a track needs a 'target'"},
        {"length: 2\ntracks:\n  - target: A\n    position: [0, 1]\n", "broken.yaml:4"},
        {"length: 0\ntracks: []\n", "broken.yaml:1: a timeline's length is above 0"},
    };
    for (auto& [text, message] : cases) {
        try {
            TimelineAsset::Parse(YAML::Load(text), "broken.yaml");
            // Reached only if Parse accepts the text. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace ff::test
