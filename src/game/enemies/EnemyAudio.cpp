#include "game/enemies/EnemyAudio.h"

#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/AudioManager.h"

namespace ff {

void EnemyAudio::Start() { FindCamera(); }

void EnemyAudio::Update(float /*dt*/) {
    if (!cameraTransform) FindCamera();
}

void EnemyAudio::FindCamera() { cameraTransform = GetWorld().FindSystem<CameraRig>(); }

float EnemyAudio::VolumeAt(float distance) const {
    if (distance > minVolumeDistance) return 0;
    if (distance < maxVolumeDistance) return 1;
    return 1 - (distance - maxVolumeDistance) / (minVolumeDistance - maxVolumeDistance);
}

// A sound out of earshot still starts, silent, so that it restarts as the same effect would.
void EnemyAudio::PlaySFX(int sfxIndex) {
    AudioManager* audio = AudioManager::instance().Get();
    if (!audio || !cameraTransform) return;
    float distance = Distance(GetObject().Position(), cameraTransform->Centre());
    audio->PlaySFX(sfxIndex, VolumeAt(distance));
}

} // namespace ff
