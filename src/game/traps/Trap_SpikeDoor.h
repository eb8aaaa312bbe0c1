#pragma once

#include "engine/graphics/particle_system.h"
#include "engine/scene/ref.h"
#include "game/traps/Dead_Zone.h"

namespace ff {

class Animator;

/// A gate of stakes that rises out of the ground and sinks back. Touching it counts as a fall, up or down
/// (its clips switch its kill area off while it is sunk). A door standing on its own rises and sinks every
/// `repeatRate` seconds; one under a parent keeps its state until a floor switch holds it down. Its clips
/// call PlaySFX, PlayParticleFX and ScreenShake; the sound and the shake only while the player is near.
class Trap_SpikeDoor : public Dead_Zone {
public:
    static void Describe(Schema<Trap_SpikeDoor>& schema) {
        schema.Base<Dead_Zone>()
            .Field("isWorking", &Trap_SpikeDoor::isWorking)
            .Field("repeatRate", &Trap_SpikeDoor::repeatRate)
            .Field("checkRadius", &Trap_SpikeDoor::checkRadius)
            .Field("whatIsPlayer", &Trap_SpikeDoor::whatIsPlayer)
            .Field("spikeDustFX", &Trap_SpikeDoor::spikeDustFX)
            .Operation("SpikeDoor", &Trap_SpikeDoor::SpikeDoor)
            .Operation("SpikeDoorAfter", &Trap_SpikeDoor::SpikeDoorAfter)
            .Operation("PlaySFX", &Trap_SpikeDoor::PlaySFX)
            .Operation("PlayParticleFX", &Trap_SpikeDoor::PlayParticleFX)
            .Operation("ScreenShake", &Trap_SpikeDoor::ScreenShake);
    }

    /// Flips the door up or down.
    void SpikeDoor();
    /// Holds the door down for `seconds`, then raises it for good: the cycle does not resume.
    void SpikeDoorAfter(float seconds);
    void PlaySFX(int sfxToPlay);
    void PlayParticleFX();
    void ScreenShake();

    void Start() override;
    void Update(float dt) override;
    void DrawOutlines(DebugDraw& draw) const override;

    bool isWorking = false;
    float repeatRate = 3;  // seconds between flips of a door on its own
    float checkRadius = 8; // units around the door in which its sounds and shakes play
    LayerMask whatIsPlayer;
    Ref<ParticleSystem> spikeDustFX;
    int facingDirection = 1; // the shake goes the other way
    bool playerInRange = false;

private:
    void CheckPlayerInRange();

    Ref<Animator> anim;
};

} // namespace ff
