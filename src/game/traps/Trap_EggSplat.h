#pragma once

#include "engine/scene/ref.h"
#include "game/player/Damage.h"

namespace ff {

class Animator;
class Body;

/// An egg thrown up and forward the moment it is made. It hurts the dinosaur it touches and splats at its
/// first solid contact, gone 0.7 s later; its splat clip calls PlayEggSFX.
class Trap_EggSplat : public Damage {
public:
    static void Describe(Schema<Trap_EggSplat>& schema) {
        schema.Base<Damage>()
            .Field("upwardForce", &Trap_EggSplat::upwardForce)
            .Field("horizontalForce", &Trap_EggSplat::horizontalForce)
            .Operation("PlayEggSFX", &Trap_EggSplat::PlayEggSFX);
    }

    void PlayEggSFX();

    /// Throws the egg; its body and solid collider must come before it in the template, so that the body is
    /// in the world with its weight.
    void Awake() override;
    void OnContactBegin(const Contact& contact) override;

    float upwardForce = 5;     // impulse, world axes
    float horizontalForce = 2; // impulse towards +x; negative throws left

    bool HasSplatted() const { return splatted; }

private:
    Ref<Body> rb;
    Ref<Animator> animator;
    bool splatted = false;
};

} // namespace ff
