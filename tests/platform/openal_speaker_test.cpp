#include "engine/audio/audio_system.h"
#include "platform/openal_speaker.h"
#include "support/baked_assets.h"
#include "support/log_capture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <yaml-cpp/yaml.h>

namespace ff {
namespace {

constexpr int Rate = 44100;
constexpr int Channels = OpenAlSpeaker::RenderChannels;
constexpr const char* Effect = "checkpoint"; // a baked effect of a good second and a half
constexpr const char* Music = "fern_valley";
constexpr float HeardRms = 0.01f;  // -40 dBFS
constexpr float SilentRms = 1e-4f; // -80 dBFS

using Samples = std::vector<float>;

int FramesOf(double seconds) { return int(std::lround(seconds * Rate)); }

float Rms(const Samples& s, double from, double to) {
    std::size_t begin = std::size_t(FramesOf(from)) * Channels;
    std::size_t end = std::min(s.size(), std::size_t(FramesOf(to)) * Channels);
    double sum = 0;
    for (std::size_t i = begin; i < end; ++i) sum += double(s[i]) * s[i];
    return end > begin ? float(std::sqrt(sum / double(end - begin))) : 0;
}

float Peak(const Samples& s) {
    float peak = 0;
    for (float x : s) peak = std::max(peak, std::abs(x));
    return peak;
}

/// Seconds from the start to the last sample louder than -40 dBFS.
double LastHeard(const Samples& s) {
    for (std::size_t i = s.size(); i-- > 0;) {
        if (std::abs(s[i]) > HeardRms) return double(i / Channels) / Rate;
    }
    return 0;
}

Samples Tail(const Samples& s, double from) {
    return Samples(s.begin() + std::ptrdiff_t(FramesOf(from)) * Channels, s.end());
}

/// The game's sound path end to end: the audio system's commands played through a loopback speaker.
struct Loopback {
    AssetReader reader = test::BakedAssetReader();
    AudioSystem audio{reader};
    std::unique_ptr<OpenAlSpeaker> speaker = OpenAlSpeaker::Loopback(reader, Rate);
    int voice = audio.CreateVoice("SFX");

    Loopback() { EXPECT_FALSE(speaker->IsSilent()); }

    void Flush() {
        for (const SoundCommand& command : audio.TakeCommands()) speaker->Apply(command);
    }
    Samples Render(double seconds) {
        Flush();
        Samples out(std::size_t(FramesOf(seconds)) * Channels);
        speaker->Render(out.data(), FramesOf(seconds));
        audio.Advance(float(seconds));
        return out;
    }
    Samples Append(Samples a, const Samples& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

double Seconds(const char* clip) {
    ClipIndex index = ClipIndex::Load(test::BakedAssetReader());
    const ClipInfo* info = index.Find(clip);
    EXPECT_NE(info, nullptr) << clip;
    return info ? info->seconds : 0;
}

TEST(OpenAlSpeaker, AnEffectIsHeardUntilItEndsOrStops) {
    Loopback loop;
    double length = Seconds(Effect);
    loop.audio.Play(loop.voice, Effect, false);
    Samples played = loop.Render(length);
    EXPECT_GT(Rms(played, 0, length), HeardRms);
    EXPECT_LT(Rms(loop.Render(0.2), 0, 0.2), SilentRms) << "it ends with its clip";
    EXPECT_FALSE(loop.audio.IsPlaying(loop.voice));

    loop.audio.Play(loop.voice, Effect, true);
    loop.Render(0.1);
    loop.audio.StopAll();
    EXPECT_LT(Rms(loop.Render(0.2), 0, 0.2), SilentRms) << "stopped at once";
}

TEST(OpenAlSpeaker, PlayingAgainMidwayRestartsRatherThanLayering) {
    double length = Seconds(Effect);
    Loopback once;
    once.audio.Play(once.voice, Effect, false);
    Samples single = once.Render(length + 0.3);

    Loopback twice;
    double restart = length / 2;
    twice.audio.Play(twice.voice, Effect, false);
    Samples first = twice.Render(restart);
    twice.audio.Play(twice.voice, Effect, false);
    Samples again = twice.Render(length + 0.3);
    Samples mix = twice.Append(first, again);

    // From the restart on, the mix is one play from its beginning: no second copy, no longer, no louder.
    EXPECT_NEAR(LastHeard(mix), restart + LastHeard(single), 0.01);
    EXPECT_LT(Peak(Tail(mix, restart)), Peak(single) * 1.05f);
    EXPECT_NEAR(Rms(again, 0, length), Rms(single, 0, length), Rms(single, 0, length) * 0.05f);
}

TEST(OpenAlSpeaker, AVolumeSetOnceStaysForLaterPlays) {
    double length = Seconds(Effect);
    Loopback full;
    full.audio.Play(full.voice, Effect, false);
    float fullRms = Rms(full.Render(length), 0, length);

    Loopback quiet;
    quiet.audio.SetVolume(quiet.voice, 0.3f);
    quiet.audio.Play(quiet.voice, Effect, false);
    quiet.Render(length + 0.1);
    quiet.audio.Play(quiet.voice, Effect, false); // no volume given this time
    float laterRms = Rms(quiet.Render(length), 0, length);
    EXPECT_NEAR(laterRms / fullRms, 0.3f, 0.02f);
}

TEST(OpenAlSpeaker, MusicStreamsAndLoopsWithoutAGap) {
    Loopback loop;
    int music = loop.audio.CreateVoice("Music");
    double length = Seconds(Music);
    loop.audio.Play(music, Music, true);
    Samples out = loop.Render(length + 1);

    // Round the loop the stream carries on sample for sample as it began: not a frame missing or doubled.
    Samples opening(out.begin(), out.begin() + std::ptrdiff_t(FramesOf(1)) * Channels);
    Samples second = Tail(out, length);
    ASSERT_GE(second.size(), opening.size() - 4 * Channels);
    float worst = 0;
    for (std::size_t i = 0; i < std::min(opening.size(), second.size()); ++i)
        worst = std::max(worst, std::abs(opening[i] - second[i]));
    EXPECT_LT(worst, 0.001f);
    for (double t = length - 0.5; t < length + 0.5; t += 0.05)
        EXPECT_GT(Rms(out, t, t + 0.05), HeardRms) << "a hole at " << t << " s";
}

TEST(OpenAlSpeaker, WithoutADeviceItIsSilentAndHarmless) {
    test::LogCapture log;
    OpenAlSpeaker speaker(test::BakedAssetReader(), "no such sound device");
    EXPECT_TRUE(speaker.IsSilent());
    EXPECT_EQ(log.others.size(), 1u);
    speaker.Apply({SoundCommand::Kind::Play, 1, Effect});
    speaker.Apply({SoundCommand::Kind::SetGain, 1, {}, 0.5f});
    speaker.Apply({SoundCommand::Kind::Stop, 1});
    speaker.Update();
    float out[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    speaker.Render(out, 4);
    EXPECT_EQ(Peak(Samples(out, out + 8)), 0);
    EXPECT_TRUE(log.errors.empty());
}

// Listening by numbers: every baked clip stays under full scale and no effect clicks at either end. A loop
// instead must meet itself: no bigger jump across its seam than anywhere inside it, and for an effect loop
// the same level on both sides.
std::set<std::string> LoopingEffects() {
    std::set<std::string> loops;
    auto table = YAML::Load(*test::ReadFile(test::BakedAssetsDir() / "audio/effects.yaml"));
    for (const auto& entry : table) {
        if (entry["clip"] && entry["loop"].as<bool>()) loops.insert(entry["clip"].as<std::string>());
    }
    return loops;
}

struct Clip {
    Samples s;
    std::size_t channels;
    std::size_t Window(double seconds) const { return std::size_t(FramesOf(seconds)) * channels; }
    float Rms(std::size_t from, std::size_t to) const {
        double sum = 0;
        for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
        return float(std::sqrt(sum / double(to - from)));
    }
    float SeamStep() const {
        float step = 0;
        for (std::size_t c = 0; c < channels; ++c)
            step = std::max(step, std::abs(s[c] - s[s.size() - channels + c]));
        return step;
    }
    float LargestStep() const {
        float step = 0;
        for (std::size_t i = channels; i < s.size(); ++i)
            step = std::max(step, std::abs(s[i] - s[i - channels]));
        return step;
    }
};

TEST(BakedSounds, StayUnderFullScaleAndNeverClick) {
    constexpr float EdgeStep = 0.06f; // -24 dBFS: the first or last sample against silence
    constexpr float EdgePeak = 0.2f;  // within the first quarter millisecond
    constexpr float DeadEnd = 0.01f;  // -40 dBFS: an effect has died away in its last 5 ms
    constexpr float SeamLevel = 2.0f; // 6 dB between the tenth of a second either side of a loop's seam
    std::set<std::string> loops = LoopingEffects();
    ClipIndex index = ClipIndex::Load(test::BakedAssetReader());
    ASSERT_GE(index.Clips().size(), 50u);
    for (const auto& [name, info] : index.Clips()) {
        SCOPED_TRACE(name);
        auto sound = DecodeOgg(*test::ReadFile(test::BakedAssetsDir() / ClipIndex::FilePath(name)));
        ASSERT_TRUE(sound);
        ASSERT_EQ(sound->sampleRate, Rate);
        Clip clip{Samples(sound->samples.begin(), sound->samples.end()), std::size_t(sound->channels)};
        for (float& x : clip.s) x /= 32768.0f;
        const Samples& s = clip.s;
        EXPECT_LT(Peak(s), 32767 / 32768.0f);
        EXPECT_NEAR(double(sound->Frames()) / Rate, info.seconds, 0.001);

        if (info.stream || loops.count(name)) {
            EXPECT_LE(clip.SeamStep(), clip.LargestStep());
            if (info.stream) continue; // music has its own accents; its loop is heard in the stream test
            std::size_t tenth = clip.Window(0.1);
            float start = clip.Rms(0, tenth), end = clip.Rms(s.size() - tenth, s.size());
            EXPECT_LT(std::max(start, end) / std::min(start, end), SeamLevel);
        } else {
            EXPECT_LT(std::abs(s.front()), EdgeStep);
            EXPECT_LT(std::abs(s.back()), EdgeStep);
            EXPECT_LT(Peak(Samples(s.begin(), s.begin() + std::ptrdiff_t(clip.Window(0.00025)))), EdgePeak);
            EXPECT_LT(clip.Rms(s.size() - clip.Window(0.005), s.size()), DeadEnd);
        }
    }
}

/// Renders on without moving the audio clock, as the game does while it is away and steps no frames.
Samples RenderAway(Loopback& loop, double seconds) {
    Samples out(std::size_t(FramesOf(seconds)) * Channels);
    loop.speaker->Render(out.data(), FramesOf(seconds));
    return out;
}

TEST(OpenAlSpeaker, WhileSuspendedNothingSoundsAndOnReturnEachSoundGoesOnWhereItWas) {
    constexpr double Before = 0.5, Away = 2.0, After = 0.5; // seconds; away outlasts the stream's queue
    Loopback heard, kept;
    for (Loopback* loop : {&heard, &kept}) loop->audio.Play(loop->voice, Music, true);
    Samples straight = heard.Render(Before + After);

    Samples first = kept.Render(Before);
    kept.speaker->Suspend(true);
    EXPECT_LT(Rms(RenderAway(kept, Away), 0, Away), SilentRms);
    kept.speaker->Suspend(false);
    Samples played = kept.Append(first, kept.Render(After));
    ASSERT_EQ(played.size(), straight.size());
    float largest = 0;
    for (std::size_t i = 0; i < played.size(); ++i)
        largest = std::max(largest, std::abs(played[i] - straight[i]));
    EXPECT_LT(largest, 1e-3f) << "the piece went on from where it was held, neither restarted nor skipped";

    // A looping effect holds too, and a sound started while away waits for the return.
    Loopback loop;
    loop.audio.Play(loop.voice, "fan_loop", true);
    loop.Render(0.2);
    loop.speaker->Suspend(true);
    int late = loop.audio.CreateVoice("SFX");
    loop.audio.Play(late, Effect, false);
    loop.Flush();
    EXPECT_LT(Rms(RenderAway(loop, 0.5), 0, 0.5), SilentRms);
    loop.speaker->Suspend(false);
    EXPECT_GT(Rms(loop.Render(0.3), 0, 0.3), HeardRms);
}

// The busiest moments of play as the player hears them: a piece under a handful of effects that start a frame
// apart. Each clip is baked under full scale; together they must stay there too.
TEST(OpenAlSpeaker, ABusyMomentMixesWithoutClipping) {
    struct Moment {
        const char* music;
        std::vector<const char*> effects;
    };
    const Moment moments[] = {
        {"fern_valley",
         {"fan_loop", "jump", "bite", "crate_break", "fruit_touch", "enemy_hit", "fruit_arrive", "land",
          "checkpoint", "hurt"}},
        {"boss",
         {"boss_roar", "boss_slam", "thunder", "hurt", "jump", "explosion", "door_shake", "fireball",
          "pound_land"}},
        {"caves",
         {"wind_loop", "ghost_loop", "bat_screech", "boulder_land", "rock_break", "bite", "enemy_hit"}},
    };
    std::set<std::string> loops = LoopingEffects();
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.music);
        Loopback loop;
        int music = loop.audio.CreateVoice("Music");
        loop.audio.Play(music, moment.music, true);
        Samples mix = loop.Render(0.5);
        for (const char* effect : moment.effects) {
            loop.audio.Play(loop.audio.CreateVoice("SFX"), effect, loops.count(effect) > 0);
            mix = loop.Append(mix, loop.Render(1.0 / 60));
        }
        mix = loop.Append(mix, loop.Render(1.5));
        float peak = Peak(mix);
        EXPECT_LT(peak, 1.0f) << "the mix peaks at " << 20 * std::log10(peak) << " dBFS";
        EXPECT_GT(peak, 0.1f) << "the moment was not heard";
    }
}

} // namespace
} // namespace ff
