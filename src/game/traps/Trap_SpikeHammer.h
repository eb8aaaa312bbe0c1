#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/player/Damage.h"

namespace ff {

class Animator;
class ParticleSystem;

/// A spiked hammer on a post that heaves itself up and slams down onto the ground before it. It waits
/// `delayStart` seconds, then its clip works it for the rest of the level, with the hurting areas live
/// along the head's path. The clip calls PlaySFX and ScreenShake (both only while the player is near) and
/// PlayParticleFX (the dust of the blow, always).
class Trap_SpikeHammer : public Damage {
public:
    static void Describe(Schema<Trap_SpikeHammer>& schema) {
        schema.Base<Damage>()
            .Field("checkRadius", &Trap_SpikeHammer::checkRadius)
            .Field("whatIsPlayer", &Trap_SpikeHammer::whatIsPlayer)
            .Field("delayStart", &Trap_SpikeHammer::delayStart)
            .Field("facingDirection", &Trap_SpikeHammer::facingDirection)
            .Required("HammerDustFX", &Trap_SpikeHammer::HammerDustFX)
            .Operation("PlaySFX", &Trap_SpikeHammer::PlaySFX)
            .Operation("PlayParticleFX", &Trap_SpikeHammer::PlayParticleFX)
            .Operation("ScreenShake", &Trap_SpikeHammer::ScreenShake);
    }

    void PlaySFX(int sfxToPlay);
    void PlayParticleFX();
    void ScreenShake();

    void Start() override;
    void Update(float dt) override;
    void DrawOutlines(DebugDraw& draw) const override;

    float checkRadius = 12; // units around the hammer in which its sounds and shakes play
    LayerMask whatIsPlayer;
    float delayStart = 0;    // seconds before the first blow
    int facingDirection = 1; // the shake goes the other way
    Ref<ParticleSystem> HammerDustFX;
    bool playerInRange = false;

private:
    void CheckPlayerInRanger();
    Routine SatrtTrapWithDelay();

    Ref<Animator> anim;
};

} // namespace ff
