/*
 * Keeps a record for each voice and queues commands that describe what changed. Public calls look
 * the voice up, update its record and queue a command only where a playing voice is affected;
 * TakeCommands then empties the queue. Voice volume and mixer group combine into one gain, and the
 * last gain sent is remembered so that an unchanged one queues nothing.
 */
#include "engine/audio/audio_system.h"

#include "engine/base/log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ff {

AudioSystem::AudioSystem(const AssetReader& reader) : clips(ClipIndex::Load(reader)) {}

int AudioSystem::CreateVoice(std::string group) {
    // The group is settled here once, so GainOf can later look it up without checking.
    if (!mixer.HasGroup(group)) {
        log::Error("unknown mixer group '{}'; the voice goes to Master", group);
        group = "Master";
    }
    int id = nextVoice++;
    voices[id].group = std::move(group);
    return id;
}

void AudioSystem::DestroyVoice(int voice) {
    Voice* found = Find(voice, "destroy");
    if (!found) return;
    if (found->playing) Send({SoundCommand::Kind::Stop, voice});
    voices.erase(voice);
}

void AudioSystem::Play(int voice, const std::string& clip, bool loop) {
    Voice* found = Find(voice, "play");
    if (!found) return;
    // Checked before the record is touched: an unknown clip leaves a playing voice running, and
    // Advance can count on finding the clip of every playing voice.
    if (!clips.Find(clip)) {
        log::Error("unknown sound clip '{}'", clip);
        return;
    }
    found->clip = clip;
    found->loop = loop;
    found->playing = true;
    found->position = 0;
    // The Play command carries this gain, so it counts as sent and later changes are compared with
    // it.
    found->sentGain = GainOf(*found);
    Send({SoundCommand::Kind::Play, voice, clip, found->sentGain, found->pitch, loop});
}

void AudioSystem::Stop(int voice) {
    Voice* found = Find(voice, "stop");
    if (!found || !found->playing) return;
    found->playing = false;
    Send({SoundCommand::Kind::Stop, voice});
}

bool AudioSystem::IsPlaying(int voice) const {
    const Voice* found = Find(voice);
    return found && found->playing;
}

void AudioSystem::SetVolume(int voice, float volume) {
    Voice* found = Find(voice, "set the volume of");
    if (!found) return;
    // NaN is tested first because clamp would let it through; it becomes silence.
    found->volume = std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f);
    SendGainIfChanged(voice, *found);
}

float AudioSystem::Volume(int voice) const {
    const Voice* found = Find(voice);
    return found ? found->volume : 0;
}

void AudioSystem::SetPitch(int voice, float pitch) {
    Voice* found = Find(voice, "set the pitch of");
    if (!found) return;
    pitch = std::isnan(pitch) ? 1 : std::clamp(pitch, MinPitch, MaxPitch);
    if (pitch == found->pitch) return;
    found->pitch = pitch;
    // An idle voice just remembers the pitch, and its next Play command carries it.
    if (found->playing) Send({SoundCommand::Kind::SetPitch, voice, {}, 1, pitch});
}

void AudioSystem::Advance(float realSeconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(realSeconds > 0)) return;
    clock += realSeconds;
    for (auto& [id, voice] : voices) {
        if (!voice.playing || voice.loop) continue;
        // Position counts clip seconds, not real ones: a 2 second clip at pitch 0.5 is at 1.5
        // after 3 real seconds and ends after 4.
        voice.position += double(realSeconds) * voice.pitch;
        // The speaker ends a clip that does not loop by itself; only our own view needs updating.
        if (voice.position >= clips.Find(voice.clip)->seconds) voice.playing = false;
    }
}

bool AudioSystem::SetParameter(const std::string& name, float decibels) {
    if (!mixer.SetParameter(name, decibels)) return false;
    // A parameter can affect many voices, so each is checked, but only playing ones whose gain
    // really moved get a command.
    for (auto& [id, voice] : voices) SendGainIfChanged(id, voice);
    return true;
}

bool AudioSystem::GetParameter(const std::string& name, float& decibels) const {
    return mixer.GetParameter(name, decibels);
}

void AudioSystem::StopAll() {
    for (auto& [id, voice] : voices) {
        if (!voice.playing) continue;
        voice.playing = false;
        Send({SoundCommand::Kind::Stop, id});
    }
}

std::vector<SoundCommand> AudioSystem::TakeCommands() { return std::exchange(commands, {}); }

// This overload logs a missing voice and is used by calls that change something; the const one
// stays quiet, so queries simply answer false or 0.
AudioSystem::Voice* AudioSystem::Find(int voice, const char* operation) {
    auto found = voices.find(voice);
    if (found != voices.end()) return &found->second;
    log::Error("cannot {} sound voice {}: there is no such voice", operation, voice);
    return nullptr;
}

const AudioSystem::Voice* AudioSystem::Find(int voice) const {
    auto found = voices.find(voice);
    return found == voices.end() ? nullptr : &found->second;
}

// Volume 0.5 in a group with gain 0.5 gives 0.25.
float AudioSystem::GainOf(const Voice& voice) const { return voice.volume * mixer.GroupGain(voice.group); }

void AudioSystem::SendGainIfChanged(int id, Voice& voice) {
    float gain = GainOf(voice);
    if (!voice.playing || gain == voice.sentGain) return;
    voice.sentGain = gain;
    Send({SoundCommand::Kind::SetGain, id, {}, gain});
}

} // namespace ff
