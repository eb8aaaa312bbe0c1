/*
 * Tests the sound bookkeeping without a speaker. Clip lengths come from a small index in memory,
 * the audio clock moves only through Advance, and whatever a speaker would have to do is read back
 * as commands. TakeCommands also empties the queue, so tests call it before the action they want
 * to look at alone.
 */
#include "engine/audio/audio_system.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ff {
namespace {

using Kind = SoundCommand::Kind;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* TestIndex = R"(
chirp: { seconds: 0.5, stream: false }
theme: { seconds: 30, stream: true }
)";

// The lambda keeps its own copy of the text, so the reader can outlive the argument. Every path
// but the index's counts as missing.
AssetReader IndexReader(std::string text) {
    return [text](const std::string& path) -> std::optional<std::string> {
        if (path == ClipIndex::Path) return text;
        return std::nullopt;
    };
}

// The audio system must stay the first member, since the initialisers of the two voices call it.
struct AudioSystemTest : ::testing::Test {
    AudioSystem audio{IndexReader(TestIndex)};
    int sfx = audio.CreateVoice("SFX");
    int music = audio.CreateVoice("Music");
};

// Compares the kind and the voice only; gains are checked separately where they matter.
MATCHER_P2(IsCommand, kind, voice, "") { return arg.kind == kind && arg.voice == voice; }

TEST_F(AudioSystemTest, PlayingAgainRestartsTheVoiceInsteadOfLayering) {
    audio.Play(sfx, "chirp", false);
    audio.Advance(0.3f);
    audio.Play(sfx, "chirp", false);
    // Two plays of one voice: the speaker restarts its single source, so nothing stops in between.
    EXPECT_THAT(audio.TakeCommands(), ElementsAre(IsCommand(Kind::Play, sfx), IsCommand(Kind::Play, sfx)));

    // Without a restart of the clock, the half-second clip would already have ended here.
    audio.Advance(0.4f); // 0.7 s after the first play, 0.4 s after the restart
    EXPECT_TRUE(audio.IsPlaying(sfx));
    audio.Advance(0.11f);
    EXPECT_FALSE(audio.IsPlaying(sfx));
}

TEST_F(AudioSystemTest, IsPlayingFollowsTheClipLengthOnTheAudioClock) {
    EXPECT_FALSE(audio.IsPlaying(sfx)) << "never played";
    EXPECT_FALSE(audio.IsPlaying(999)) << "unknown voice";

    audio.Play(sfx, "chirp", false);
    audio.Advance(0.49f);
    EXPECT_TRUE(audio.IsPlaying(sfx));
    audio.Advance(0.02f);
    EXPECT_FALSE(audio.IsPlaying(sfx));

    audio.SetPitch(sfx, 2); // twice as fast: half as long
    audio.Play(sfx, "chirp", false);
    // At pitch 2 the 0.5 s clip lasts 0.25 s, just under this step.
    audio.Advance(0.26f);
    EXPECT_FALSE(audio.IsPlaying(sfx));

    audio.Play(sfx, "chirp", true);
    audio.Advance(10);
    EXPECT_TRUE(audio.IsPlaying(sfx)) << "a loop plays until stopped";
    audio.Stop(sfx);
    EXPECT_FALSE(audio.IsPlaying(sfx));
}

TEST_F(AudioSystemTest, VolumeStaysOnTheVoiceForLaterPlays) {
    audio.SetVolume(sfx, 0.3f);
    audio.Play(sfx, "chirp", false);
    audio.Advance(1);
    audio.Play(sfx, "chirp", false);
    auto commands = audio.TakeCommands();
    // Exactly two commands: setting the volume of a silent voice sends nothing, because each Play
    // carries the gain with it.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_FLOAT_EQ(commands[0].gain, 0.3f);
    EXPECT_FLOAT_EQ(commands[1].gain, 0.3f);
    EXPECT_FLOAT_EQ(audio.Volume(sfx), 0.3f);

    audio.SetVolume(sfx, 0.8f); // while playing: the speaker hears of it at once
    audio.SetVolume(sfx, 0.8f); // unchanged: nothing more to say
    audio.SetVolume(sfx, 7);    // clamped to full
    EXPECT_THAT(audio.TakeCommands(),
                ElementsAre(IsCommand(Kind::SetGain, sfx), IsCommand(Kind::SetGain, sfx)));
    EXPECT_FLOAT_EQ(audio.Volume(sfx), 1);
}

TEST_F(AudioSystemTest, MixerParametersScaleTheirGroupAndMaster) {
    audio.SetVolume(sfx, 0.5f);
    audio.Play(sfx, "chirp", true);
    audio.Play(music, "theme", true);
    // Drops the two Play commands, so what follows comes from the mixer alone.
    audio.TakeCommands();

    ASSERT_TRUE(audio.SetParameter("SFXVolume", -6));
    auto commands = audio.TakeCommands();
    ASSERT_THAT(commands, ElementsAre(IsCommand(Kind::SetGain, sfx))) << "music is not in the SFX group";
    // Decibels become a factor of 10^(dB / 20). For -6 that is 0.501, which multiplies the voice's
    // own volume of 0.5 to give about 0.25.
    EXPECT_THAT(commands[0].gain, FloatNear(0.5f * 0.501f, 0.001f));

    ASSERT_TRUE(audio.SetParameter("MasterVolume", -80));
    commands = audio.TakeCommands();
    ASSERT_EQ(commands.size(), 2u);
    // By the formula -80 dB would leave a factor of 0.0001; the mixer treats it as true silence,
    // so the gain is exactly 0.
    EXPECT_EQ(commands[0].gain, 0);
    EXPECT_EQ(commands[1].gain, 0);

    float decibels = 0;
    ASSERT_TRUE(audio.GetParameter("SFXVolume", decibels));
    // Reads back what was set for the group, without the master's -80 mixed in.
    EXPECT_EQ(decibels, -6);
    audio.SetParameter("MusicVolume", -200);
    audio.GetParameter("MusicVolume", decibels);
    // Values below the floor are raised to it, so -200 is not stored as given.
    EXPECT_EQ(decibels, Mixer::SilentDecibels);

    test::LogCapture log;
    EXPECT_FALSE(audio.SetParameter("VoiceVolume", 0));
    EXPECT_FALSE(audio.GetParameter("VoiceVolume", decibels));
    // Two calls fail but a single error is expected, so the list also guards against logging both.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("VoiceVolume")));
}

TEST_F(AudioSystemTest, UnknownClipsAndVoicesAreLoggedAndPlayNothing) {
    test::LogCapture log;
    audio.Play(sfx, "no_such_clip", false);
    audio.Play(999, "chirp", false);
    EXPECT_FALSE(audio.IsPlaying(sfx));
    // A refused Play must leave no command behind for the speaker.
    EXPECT_THAT(audio.TakeCommands(), IsEmpty());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("'no_such_clip'"), HasSubstr("999")));
}

TEST_F(AudioSystemTest, StopAllAndDestroyStopOnlyWhatPlays) {
    int idle = audio.CreateVoice("SFX");
    audio.Play(sfx, "chirp", true);
    audio.Play(music, "theme", true);
    audio.TakeCommands();

    audio.StopAll();
    // The idle voice gets no Stop, since it was not playing.
    EXPECT_THAT(audio.TakeCommands(), ElementsAre(IsCommand(Kind::Stop, sfx), IsCommand(Kind::Stop, music)));

    audio.Play(sfx, "chirp", true);
    audio.DestroyVoice(sfx);
    audio.DestroyVoice(idle);
    // Destroying a playing voice stops it first; destroying the idle one adds nothing.
    EXPECT_THAT(audio.TakeCommands(), ElementsAre(IsCommand(Kind::Play, sfx), IsCommand(Kind::Stop, sfx)));
    EXPECT_FALSE(audio.IsPlaying(sfx));
    EXPECT_NE(audio.CreateVoice("SFX"), sfx) << "numbers are never reused";
}

TEST(ClipIndex, ReportsBrokenEntriesWithTheirLine) {
    test::LogCapture log;
    // The second entry lacks its length, so it is dropped and reported with its line while the
    // good one is kept. A missing 'stream' reads as false.
    ClipIndex index = ClipIndex::Parse("good: { seconds: 1 }\nbad: { stream: true }\n", "index.yaml");
    ASSERT_NE(index.Find("good"), nullptr);
    EXPECT_FALSE(index.Find("good")->stream);
    EXPECT_EQ(index.Find("bad"), nullptr);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("index.yaml:2:")));

    // The index is read in the constructor, so a reader that finds nothing is reported before any
    // sound is played. The earlier error is still in the log, hence the look at the last one.
    AudioSystem noIndex([](const std::string&) { return std::optional<std::string>(); });
    EXPECT_THAT(log.errors.back(), HasSubstr("sounds/index.yaml"));
}

} // namespace
} // namespace ff
