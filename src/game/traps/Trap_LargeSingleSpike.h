#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/player/Damage.h"

namespace ff {

class Animator;

/// One great stake that bursts up out of the ground and sinks back. It waits `delayStart` seconds, then its
/// clip thrusts it for the rest of the level, with the hurting area live only while the stake is up; the
/// clip calls PlaySFX, heard only while the player is near.
class Trap_LargeSingleSpike : public Damage {
public:
    static void Describe(Schema<Trap_LargeSingleSpike>& schema) {
        schema.Base<Damage>()
            .Field("checkRadius", &Trap_LargeSingleSpike::checkRadius)
            .Field("whatIsPlayer", &Trap_LargeSingleSpike::whatIsPlayer)
            .Field("delayStart", &Trap_LargeSingleSpike::delayStart)
            .Operation("PlaySFX", &Trap_LargeSingleSpike::PlaySFX);
    }

    void PlaySFX(int sfxToPlay);

    void Start() override;
    void Update(float dt) override;
    void DrawOutlines(DebugDraw& draw) const override;

    float checkRadius = 10; // units around the trap in which its sounds play
    LayerMask whatIsPlayer;
    float delayStart = 0; // seconds before the first thrust
    bool playerInRange = false;

private:
    void CheckPlayerInRanger();
    Routine SatrtTrapWithDelay();

    Ref<Animator> anim;
};

} // namespace ff
