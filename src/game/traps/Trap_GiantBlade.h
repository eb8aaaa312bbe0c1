#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/player/Damage.h"

namespace ff {

class Animator;

/// A great crescent blade on a pendulum arm. It waits `delayStart` seconds, then its clip swings it for the
/// rest of the level: the clip decides which of its hurting areas is live at each moment. The clip's events
/// call PlaySFX (only while the player is near) and SpawnBladeSwipeFX (the streak the edge leaves).
class Trap_GiantBlade : public Damage {
public:
    static void Describe(Schema<Trap_GiantBlade>& schema) {
        schema.Base<Damage>()
            .Field("checkRadius", &Trap_GiantBlade::checkRadius)
            .Field("whatIsPlayer", &Trap_GiantBlade::whatIsPlayer)
            .Field("delayStart", &Trap_GiantBlade::delayStart)
            .Field("bladeSwipeFX", &Trap_GiantBlade::bladeSwipeFX)
            .Field("bladeSwipeFXSpawnPoint", &Trap_GiantBlade::bladeSwipeFXSpawnPoint)
            .Field("swipeFXDuration", &Trap_GiantBlade::swipeFXDuration)
            .Operation("PlaySFX", &Trap_GiantBlade::PlaySFX)
            .Operation("SpawnBladeSwipeFX", &Trap_GiantBlade::SpawnBladeSwipeFX);
    }

    void PlaySFX(int sfxToPlay);
    /// A copy of the swipe effect at the spawn point, scaled and mirrored as the blade is; nothing when
    /// either the effect or the point is missing.
    void SpawnBladeSwipeFX();

    void Start() override;
    void Update(float dt) override;
    void DrawOutlines(DebugDraw& draw) const override;

    float checkRadius = 12; // units around the blade in which its sounds play
    LayerMask whatIsPlayer;
    float delayStart = 0; // seconds before the first swing
    TemplateRef bladeSwipeFX;
    Ref<Object> bladeSwipeFXSpawnPoint;
    float swipeFXDuration = 2; // seconds before a swipe's copy is removed
    bool playerInRange = false;

private:
    void CheckPlayerInRange();
    Routine SatrtTrapWithDelay();

    Ref<Animator> anim;
};

} // namespace ff
