#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "game/core/AudioManager.h"

namespace ff {

/// Plays an effect at a volume that falls off with the distance to the player, and keeps a looping one
/// fading as the player comes and goes. Animation events call it.
class SoundEffectPlayer : public Component {
public:
    static void Describe(Schema<SoundEffectPlayer>& schema) {
        schema.Field("maxVolumeDistance", &SoundEffectPlayer::maxVolumeDistance)
            .Field("minVolumeDistance", &SoundEffectPlayer::minVolumeDistance)
            .Operation("PlaySFX", &SoundEffectPlayer::PlaySFX)
            .Operation("StopSFX", &SoundEffectPlayer::StopSFX);
    }

    Ref<Object> player;
    float maxVolumeDistance = 5;  // units: closer than this, full volume
    float minVolumeDistance = 20; // units: farther than this, silent

    void PlaySFX(int sfxIndex);
    void StopSFX(int sfxIndex);
    /// 1 inside maxVolumeDistance, 0 beyond minVolumeDistance, a straight fade between.
    float VolumeAt(float distance) const;

    void Start() override;
    void Update(float dt) override;

private:
    void FindPlayer();
    float DistanceToPlayer() const;

    AudioManager::Source currentAudioSource = AudioManager::NoSource;
};

/// Three fixed click sounds for buttons.
class Play_SFX : public Component {
public:
    static void Describe(Schema<Play_SFX>& schema) {
        schema.Operation("PlayUISFX1", &Play_SFX::PlayUISFX1)
            .Operation("PlayUISFX2", &Play_SFX::PlayUISFX2)
            .Operation("PlayUISFX3", &Play_SFX::PlayUISFX3);
    }
    void PlayUISFX1();
    void PlayUISFX2();
    void PlayUISFX3();
};

/// Lets animation events play any effect by index.
class Play_SFXGeneric : public Component {
public:
    static void Describe(Schema<Play_SFXGeneric>& schema) {
        schema.Operation("PlayAnimationSFX", &Play_SFXGeneric::PlayAnimationSFX);
    }
    void PlayAnimationSFX(int sfxToPlay);
};

} // namespace ff
