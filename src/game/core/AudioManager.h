#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "game/common/instance.h"

#include <string>
#include <vector>

namespace ff {

class AudioSystem;

/// One entry of a sound table: the source that plays one effect index or one music track.
struct SoundSource {
    std::string clip; // empty: an index nothing plays
    bool loop = false;
    std::string group = "SFX";
    int voice = -1;
};

/// Every sound by index: effects restart rather than layer, one music track at a time, silence on scene
/// change.
class AudioManager : public Component {
public:
    static void Describe(Schema<AudioManager>& schema) {
        schema.Field("effectTable", &AudioManager::effectTable)
            .Field("musicTable", &AudioManager::musicTable)
            .Operation("PlaySFX", static_cast<void (AudioManager::*)(int)>(&AudioManager::PlaySFX))
            .Operation("StopSFX", &AudioManager::StopSFX)
            .Operation("PlayBGM", &AudioManager::PlayBGM)
            .Operation("StopBGM", &AudioManager::StopBGM)
            .Operation("StopAllAudio", &AudioManager::StopAllAudio);
    }
    static Ref<AudioManager>& instance() { return ClassInstance<AudioManager>::Get(); }

    /// A sound source handle: the effect's voice, or -1 for none.
    using Source = int;
    static constexpr Source NoSource = -1;
    void SetSourceVolume(Source source, float volume);

    void PlaySFX(int sfxToPlay);
    Source PlaySFX(int sfxToPlay, float volume);
    Source PlaySFXReturn(int sfxToPlay);
    void StopSFX(int sfxStop);
    bool IsSFXPlaying(int sfxToPlay) const;
    const std::vector<SoundSource>& GetSFXArray() const { return sfx; }
    const std::vector<SoundSource>& GetBGMArray() const { return bgm; }
    void PlayBGM(int bgmToPlay);
    void StopBGM();
    void StopAllAudio();
    int bgmIndex = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool ValidEffect(int index) const { return index >= 0 && index < static_cast<int>(sfx.size()); }
    AudioSystem& Audio() const;
    void LoadTable(const std::string& path, std::vector<SoundSource>& table, const std::string& group);
    void PlayTrackForScene(int position);

    std::string effectTable = "audio/effects.yaml";
    std::string musicTable = "audio/music.yaml";
    std::vector<SoundSource> sfx;
    std::vector<SoundSource> bgm;
    bool subscribed = false;
};

} // namespace ff
