/*
 * Scales an effect's volume by the distance between this object and the object tagged Player.
 * Starting an effect stores its source, and each frame's update sets a fresh volume on that source
 * until a stop clears it. The button and generic players go straight to the audio manager, with no
 * distance involved.
 */
#include "game/core/SoundEffectPlayer.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/sfx.h"

namespace ff {

void SoundEffectPlayer::Start() { FindPlayer(); }

// Searches only while the reference is empty, so a player absent at start is picked up by a later
// update.
void SoundEffectPlayer::FindPlayer() {
    if (player) return;
    if (Object* found = GetWorld().FindByTag("Player")) {
        player = found;
        log::Info("Player found : {}", found->Name());
    }
}

float SoundEffectPlayer::DistanceToPlayer() const {
    return Distance(GetObject().Position(), player->Position());
}

float SoundEffectPlayer::VolumeAt(float distance) const {
    if (distance > minVolumeDistance) return 0;
    if (distance < maxVolumeDistance) return 1;
    // With the default 5 and 20, a distance of 12.5 gives 1 - 7.5 / 15 = 0.5.
    return 1 - (distance - maxVolumeDistance) / (minVolumeDistance - maxVolumeDistance);
}

void SoundEffectPlayer::Update(float /*dt*/) {
    FindPlayer();
    if (currentAudioSource != AudioManager::NoSource && player)
        AudioManager::instance()->SetSourceVolume(currentAudioSource, VolumeAt(DistanceToPlayer()));
}

void SoundEffectPlayer::PlaySFX(int sfxIndex) {
    AudioManager* audio = AudioManager::instance().Get();
    if (!audio || !player) return;
    currentAudioSource = audio->PlaySFX(sfxIndex, VolumeAt(DistanceToPlayer()));
}

void SoundEffectPlayer::StopSFX(int sfxIndex) {
    AudioManager* audio = AudioManager::instance().Get();
    if (!audio) return;
    audio->StopSFX(sfxIndex);
    currentAudioSource = AudioManager::NoSource;
}

void Play_SFX::PlayUISFX1() { AudioManager::instance()->PlaySFX(Sfx::ButtonClick1); }
void Play_SFX::PlayUISFX2() { AudioManager::instance()->PlaySFX(Sfx::ButtonClick2); }
void Play_SFX::PlayUISFX3() { AudioManager::instance()->PlaySFX(Sfx::ButtonClick3); }

void Play_SFXGeneric::PlayAnimationSFX(int sfxToPlay) { AudioManager::instance()->PlaySFX(sfxToPlay); }

} // namespace ff
