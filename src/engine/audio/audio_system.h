#pragma once

#include "engine/audio/clip_index.h"
#include "engine/audio/mixer.h"
#include "engine/audio/speaker.h"

#include <map>
#include <string>
#include <vector>

namespace ff {

/// The world's sound: numbered voices that each play one clip at a time, through the mixer groups.
///
/// It makes no sound itself. Every change becomes a SoundCommand that the platform hands to its Speaker, and
/// whether a voice is still playing is worked out from the clip's baked length and the audio clock, so the
/// simulation gives the same answers with or without a sound device.
class AudioSystem {
public:
    static constexpr float MinPitch = 0.05f;
    static constexpr float MaxPitch = 4;

    /// Loads the clip index through `reader` at once.
    explicit AudioSystem(const AssetReader& reader);

    /// A new silent voice in mixer group "Master", "Music" or "SFX" (an unknown group logs an error and
    /// uses Master). Voice numbers are never reused.
    int CreateVoice(std::string group);
    void DestroyVoice(int voice);

    /// Starts `clip` from its beginning; a voice that is already playing restarts, it never layers itself.
    /// An unknown clip logs an error and plays nothing.
    void Play(int voice, const std::string& clip, bool loop);
    void Stop(int voice);
    /// False for unknown voices, for voices never played or stopped, and once a clip that does not loop has
    /// run its length (at the voice's pitch) on the audio clock.
    bool IsPlaying(int voice) const;

    /// Volume 0..1; it stays on the voice for every later play.
    void SetVolume(int voice, float volume);
    float Volume(int voice) const;
    /// Playback rate; a voice keeps its pitch for later plays, as with volume.
    void SetPitch(int voice, float pitch);

    /// Moves the audio clock on; called once a frame with the frame's real (unscaled) time.
    void Advance(float realSeconds);
    double Clock() const { return clock; }

    /// Mixer parameters in decibels: "MasterVolume", "MusicVolume", "SFXVolume".
    bool SetParameter(const std::string& name, float decibels);
    bool GetParameter(const std::string& name, float& decibels) const;

    void StopAll();
    /// The commands made since the last call, in order.
    std::vector<SoundCommand> TakeCommands();

    const ClipIndex& Clips() const { return clips; }

private:
    struct Voice {
        std::string group;
        std::string clip;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool playing = false;
        double position = 0; // seconds into the clip at pitch 1
        float sentGain = 1;  // the gain the speaker was last told
    };

    Voice* Find(int voice, const char* operation);
    const Voice* Find(int voice) const;
    float GainOf(const Voice& voice) const;
    void SendGainIfChanged(int id, Voice& voice);
    void Send(SoundCommand command) { commands.push_back(std::move(command)); }

    ClipIndex clips;
    Mixer mixer;
    std::map<int, Voice> voices; // ordered, so commands come out in the same order every run
    int nextVoice = 1;
    double clock = 0;
    std::vector<SoundCommand> commands;
};

} // namespace ff
