#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/player/Damage.h"

namespace ff {

class Animator;

/// A spike trap worked by its clip: it waits `delayStart` seconds, then its clip thrusts for the rest of the
/// level, with the hurting area live only while the spikes are out; the clip calls PlaySFX, heard only while
/// the player is near. The large single spike and the platform spikes are its twins.
class ThrustingSpike : public Damage {
public:
    static void Describe(Schema<ThrustingSpike>& schema) {
        schema.Base<Damage>()
            .Field("checkRadius", &ThrustingSpike::checkRadius)
            .Field("whatIsPlayer", &ThrustingSpike::whatIsPlayer)
            .Field("delayStart", &ThrustingSpike::delayStart)
            .Operation("PlaySFX", &ThrustingSpike::PlaySFX);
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
