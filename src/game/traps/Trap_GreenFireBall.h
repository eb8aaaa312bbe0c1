#pragma once

#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "game/player/Damage.h"

namespace ff {

class Animator;
class Body;
class Object;

/// A ball of green fire that leaps up again every time it comes down onto ground, and hurts the dinosaur
/// on touch.
class Trap_GreenFireBall : public Damage {
public:
    static void Describe(Schema<Trap_GreenFireBall>& schema) {
        schema.Base<Damage>()
            .Field("groundCheck", &Trap_GreenFireBall::groundCheck)
            .Field("groundCheckDistance", &Trap_GreenFireBall::groundCheckDistance)
            .Field("whatIsGround", &Trap_GreenFireBall::whatIsGround)
            .Field("soundCheckRadius", &Trap_GreenFireBall::soundCheckRadius)
            .Field("whatIsPlayer", &Trap_GreenFireBall::whatIsPlayer)
            .Field("jumpforce", &Trap_GreenFireBall::jumpforce);
    }

    Ref<Object> groundCheck;
    float groundCheckDistance = 0.6f;
    LayerMask whatIsGround;
    bool groundDetected = false;
    float soundCheckRadius = 10;
    LayerMask whatIsPlayer;
    bool playerInRange = false;
    float jumpforce = 12; // units per second upward at each bounce

    void Start() override;
    void Update(float dt) override;
    void DrawOutlines(DebugDraw& draw) const override;

private:
    void Launch();

    Ref<Body> rb;
    Ref<Animator> anim;
};

} // namespace ff
