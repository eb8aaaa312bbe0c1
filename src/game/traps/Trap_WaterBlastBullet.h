#pragma once

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "game/player/Damage.h"

namespace ff {

class Animator;
class Body;

/// A blob of water thrown by a water spinner. It hurts the dinosaur it meets and bursts into spray on it or
/// on the ground; anything else it passes through.
class Trap_WaterBlastBullet : public Damage {
public:
    static void Describe(Schema<Trap_WaterBlastBullet>& schema) {
        schema.Base<Damage>()
            .Field("checkRadius", &Trap_WaterBlastBullet::checkRadius)
            .Field("whatIsPlayer", &Trap_WaterBlastBullet::whatIsPlayer)
            .Required("splashFX", &Trap_WaterBlastBullet::splashFX)
            .Required("splashFXSpawnPoint", &Trap_WaterBlastBullet::splashFXSpawnPoint)
            .Field("splashFXDuration", &Trap_WaterBlastBullet::splashFXDuration)
            .Operation("PlayWaterBalstSFX", &Trap_WaterBlastBullet::PlayWaterBalstSFX)
            .Operation("SpawnSplashFX", &Trap_WaterBlastBullet::SpawnSplashFX);
    }

    /// Plays the effect while the player is within `checkRadius`; called by the blast's clip.
    void PlayWaterBalstSFX(int sfxToPlay);
    /// A copy of the spray at the spawn point, removed after `splashFXDuration`; nothing when either the
    /// spray or the point is missing.
    void SpawnSplashFX();

    void Start() override;
    void Update(float dt) override;
    void DrawOutlines(DebugDraw& draw) const override;

    float checkRadius = 12; // units
    LayerMask whatIsPlayer;
    bool playerInRange = false;
    TemplateRef splashFX;
    Ref<Object> splashFXSpawnPoint;
    float splashFXDuration = 2; // seconds before the spray's copy is removed

protected:
    void OnDamageAreaEntered(Collider& other) override;

private:
    void CheckPlayerInRange();

    Ref<Animator> anim;
    Ref<Body> body;
    bool burst = false; // once it has burst it is on its way out and meets nothing more
};

} // namespace ff
