#pragma once

#include "engine/scene/ref.h"
#include "game/player/Damage.h"

namespace ff {

class Animator;

/// A great axe hooked up high that swings down through the path when the dinosaur comes near: once each
/// time something on the Player layer enters the circle of `checkRadius` around `playerCheck`, and again
/// only after the circle has been empty for a frame. Its clip decides which hurting area is live when,
/// and calls PlaySFX, which the axe plays wherever the player is.
class Trap_Axe : public Damage {
public:
    static void Describe(Schema<Trap_Axe>& schema) {
        schema.Base<Damage>()
            .Field("checkRadius", &Trap_Axe::checkRadius)
            .Required("playerCheck", &Trap_Axe::playerCheck)
            .Operation("PlaySFX", &Trap_Axe::PlaySFX);
    }

    void PlaySFX(int sfxToPlay);

    void Start() override;
    void Update(float dt) override;
    void DrawOutlines(DebugDraw& draw) const override;

    float checkRadius = 3; // units around `playerCheck` that set the axe off
    Ref<Object> playerCheck;
    bool trapActivated = false; // swung for this visit; cleared once the circle is empty

private:
    void TrapActivation();

    Ref<Animator> anim;
};

} // namespace ff
