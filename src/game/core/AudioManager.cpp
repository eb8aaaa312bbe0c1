/*
 * Plays effects and music by table index, with one audio voice created for each table entry. Awake
 * fills both tables from data files, so an entry's index is its place in its file. Start plays the
 * scene's track and hooks the world's scene signals: unloading stops every playing voice, and
 * loading picks the next track. Effect indices out of range are ignored, while a music index out
 * of range is logged.
 */
#include "game/core/AudioManager.h"

#include "engine/audio/world_audio.h"
#include "engine/base/data_error.h"
#include "engine/base/log.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"

namespace ff {

AudioSystem& AudioManager::Audio() const { return *GetWorld().FindSystem<WorldAudio>(); }

void AudioManager::Awake() {
    GetWorld().KeepAcrossScenes(GetObject());
    // An instance that fails to claim the slot leaves both tables empty and creates no voices.
    if (!ClaimInstance(*this)) return;
    LoadTable(effectTable, sfx, "SFX");
    LoadTable(musicTable, bgm, "Music");
}

void AudioManager::LoadTable(const std::string& path, std::vector<SoundSource>& table,
                             const std::string& group) {
    // Entries go in one at a time, so those read before a DataError stay in the table.
    try {
        for (auto entry : loader::LoadYaml(GetWorld(), path)) {
            SoundSource source;
            source.clip = entry["clip"].as<std::string>("");
            source.loop = entry["loop"].as<bool>(false);
            source.group = entry["group"].as<std::string>(group);
            source.voice = Audio().CreateVoice(source.group);
            table.push_back(source);
        }
    } catch (const DataError& error) {
        log::Error("{}", error.what());
    }
}

void AudioManager::Start() {
    PlayTrackForScene(GetWorld().ScenePosition());
    if (subscribed) return;
    subscribed = true;
    Ref<AudioManager> self(this);
    // The callbacks hold a Ref because the world's list may outlive this component; they then do
    // nothing.
    GetWorld().sceneUnloaded.push_back([self] {
        if (self) self->StopAllAudio();
    });
    GetWorld().sceneLoaded.push_back([self](int position) {
        if (self) self->PlayTrackForScene(position);
    });
}

void AudioManager::OnDestroy() {
    for (auto* table : {&sfx, &bgm})
        for (auto& source : *table) Audio().DestroyVoice(source.voice);
}

// Positions 0 and 1 share track 0; position 4 plays track 3.
void AudioManager::PlayTrackForScene(int position) { PlayBGM(position > 0 ? position - 1 : 0); }

void AudioManager::PlaySFX(int sfxToPlay) { PlaySFXReturn(sfxToPlay); }

AudioManager::Source AudioManager::PlaySFX(int sfxToPlay, float volume) {
    if (!ValidEffect(sfxToPlay)) return NoSource;
    // The volume is set on the voice itself, and PlaySFX without a volume does not set it back.
    Audio().SetVolume(sfx[sfxToPlay].voice, volume);
    return PlaySFXReturn(sfxToPlay);
}

AudioManager::Source AudioManager::PlaySFXReturn(int sfxToPlay) {
    if (!ValidEffect(sfxToPlay)) return NoSource;
    const SoundSource& source = sfx[sfxToPlay];
    // An entry with an empty clip plays nothing, yet its voice is still returned.
    if (!source.clip.empty()) Audio().Play(source.voice, source.clip, source.loop);
    return source.voice;
}

void AudioManager::SetSourceVolume(Source source, float volume) {
    if (source != NoSource) Audio().SetVolume(source, volume);
}

void AudioManager::StopSFX(int sfxStop) {
    if (ValidEffect(sfxStop)) Audio().Stop(sfx[sfxStop].voice);
}

bool AudioManager::IsSFXPlaying(int sfxToPlay) const {
    return ValidEffect(sfxToPlay) && Audio().IsPlaying(sfx[sfxToPlay].voice);
}

void AudioManager::PlayBGM(int bgmToPlay) {
    if (bgmToPlay < 0 || bgmToPlay >= static_cast<int>(bgm.size())) {
        log::Error("Invalid BGM index: {}", bgmToPlay);
        return;
    }
    // Every track stops first, so asking for the current one starts it again.
    for (auto& track : bgm) Audio().Stop(track.voice);
    Audio().SetPitch(bgm[bgmToPlay].voice, 1);
    // Music loops whatever the entry's own loop flag says.
    if (!bgm[bgmToPlay].clip.empty()) Audio().Play(bgm[bgmToPlay].voice, bgm[bgmToPlay].clip, true);
    bgmIndex = bgmToPlay;
}

void AudioManager::StopBGM() {
    if (bgmIndex >= 0 && bgmIndex < static_cast<int>(bgm.size())) Audio().Stop(bgm[bgmIndex].voice);
}

void AudioManager::StopAllAudio() {
    for (auto& source : sfx)
        if (Audio().IsPlaying(source.voice)) Audio().Stop(source.voice);
    for (auto& track : bgm)
        if (Audio().IsPlaying(track.voice)) Audio().Stop(track.voice);
}

} // namespace ff
