#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/player/Damage.h"

namespace ff {

class Animator;

/// A stone slab with a row of spikes that shoot up out of its top. It waits `delayStart` seconds, then its
/// clip works the spikes for the rest of the level, with the hurting area live only while they are out; the
/// clip calls PlaySFX, heard only while the player is near.
class Trap_Platfrom_Spikes : public Damage {
public:
    static void Describe(Schema<Trap_Platfrom_Spikes>& schema) {
        schema.Base<Damage>()
            .Field("checkRadius", &Trap_Platfrom_Spikes::checkRadius)
            .Field("whatIsPlayer", &Trap_Platfrom_Spikes::whatIsPlayer)
            .Field("delayStart", &Trap_Platfrom_Spikes::delayStart)
            .Operation("PlaySFX", &Trap_Platfrom_Spikes::PlaySFX);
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
