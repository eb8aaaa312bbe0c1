#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

class CameraRig;

/// Plays an enemy's sound louder the nearer it is to the camera: full up close, fading to silence farther
/// off. Animation events call it.
class EnemyAudio : public Component {
public:
    static void Describe(Schema<EnemyAudio>& schema) {
        schema.Field("maxVolumeDistance", &EnemyAudio::maxVolumeDistance)
            .Field("minVolumeDistance", &EnemyAudio::minVolumeDistance)
            .Operation("PlaySFX", &EnemyAudio::PlaySFX);
    }

    CameraRig* cameraTransform = nullptr;
    float maxVolumeDistance = 5;  // units: closer than this, full volume
    float minVolumeDistance = 20; // units: farther than this, silent

    void PlaySFX(int sfxIndex);
    /// 1 inside maxVolumeDistance, 0 beyond minVolumeDistance, a straight fade between.
    float VolumeAt(float distance) const;

    void Start() override;
    void Update(float dt) override;

private:
    void FindCamera();
};

} // namespace ff
