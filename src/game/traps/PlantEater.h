#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

class Animator;

/// A biting plant: it snaps at the dinosaur each time the dinosaur enters its trigger area. It hurts nobody
/// itself; the jaws' own hurting area, which its clip switches on for the snap, does. The clip calls
/// PlaySFX and ScreenShake, both only while the player is near.
class PlantEater : public Component {
public:
    static void Describe(Schema<PlantEater>& schema) {
        schema.Field("checkRadius", &PlantEater::checkRadius)
            .Field("whatIsPlayer", &PlantEater::whatIsPlayer)
            .Field("facingDirection", &PlantEater::facingDirection)
            .Operation("PlaySFX", &PlantEater::PlaySFX)
            .Operation("ScreenShake", &PlantEater::ScreenShake);
    }

    void PlaySFX(int sfxToPlay);
    void ScreenShake();

    void Start() override;
    void Update(float dt) override;
    void OnAreaEntered(Collider& other) override;
    void DrawOutlines(DebugDraw& draw) const override;

    float checkRadius = 8; // units around the plant in which its sounds and shakes play
    LayerMask whatIsPlayer;
    int facingDirection = 1; // the shake goes the other way
    bool playerInRange = false;

private:
    void CheckPlayerInRange();

    Ref<Animator> anim;
};

} // namespace ff
