#pragma once

#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "game/player/Damage.h"

namespace ff {

class Animator;
class Body;
class Object;

/// A boulder that rolls along the ground, turns at walls (pausing a moment) and, if asked, on a timer too,
/// smashes the crates and traps it rolls over and hurts the dinosaur on touch. A timed spawner hands
/// boulders out of its pool; a despawn zone takes them back. A boulder back from the pool goes on facing
/// the way it last rolled.
class Trap_Boulder : public Damage {
public:
    static void Describe(Schema<Trap_Boulder>& schema) {
        schema.Base<Damage>()
            .Field("speed", &Trap_Boulder::speed)
            .Field("idleTime", &Trap_Boulder::idleTime)
            .Field("useFlipTimer", &Trap_Boulder::useFlipTimer)
            .Field("flipInterval", &Trap_Boulder::flipInterval)
            .Field("facingDirection", &Trap_Boulder::facingDirection)
            .Field("groundCheck", &Trap_Boulder::groundCheck)
            .Field("wallCheck", &Trap_Boulder::wallCheck)
            .Field("groundCheckDistance", &Trap_Boulder::groundCheckDistance)
            .Field("wallCheckDistance", &Trap_Boulder::wallCheckDistance)
            .Field("whatIsGround", &Trap_Boulder::whatIsGround)
            .Field("soundCheckRadius", &Trap_Boulder::soundCheckRadius)
            .Field("whatIsPlayer", &Trap_Boulder::whatIsPlayer)
            .Required("breableDestroyCheck", &Trap_Boulder::breableDestroyCheck)
            .Field("breableDestroyCheckRadius", &Trap_Boulder::breableDestroyCheckRadius)
            .Required("trapDestroyCheck", &Trap_Boulder::trapDestroyCheck)
            .Field("trapDestroyCheckRadius", &Trap_Boulder::trapDestroyCheckRadius)
            .Required("landing", &Trap_Boulder::landing)
            .Required("landingPosition", &Trap_Boulder::landingPosition)
            .Field("despawnEffect", &Trap_Boulder::despawnEffect)
            .Field("despawnEffectPosition", &Trap_Boulder::despawnEffectPosition)
            .Operation("PlaySFX", &Trap_Boulder::PlaySFX)
            .Operation("TriggerDespawnEffect", &Trap_Boulder::TriggerDespawnEffect);
    }

    float speed = 4;    // units per second
    float idleTime = 2; // seconds of stillness after a wall turn
    float idleTimeCounter = 0;
    bool useFlipTimer = false;
    float flipInterval = 5; // seconds between timed turns
    float flipTimer = 0;
    int facingDirection = 1; // +1 rolls toward +x
    Ref<Object> groundCheck, wallCheck;
    float groundCheckDistance = 1;
    float wallCheckDistance = 1;
    LayerMask whatIsGround;
    bool groundDetected = false;
    bool wallDetected = false;
    bool wasGrounded = false;
    float soundCheckRadius = 10;
    LayerMask whatIsPlayer;
    bool playerInRange = false;
    Ref<Object> breableDestroyCheck;
    float breableDestroyCheckRadius = 1;
    Ref<Object> trapDestroyCheck;
    float trapDestroyCheckRadius = 1;
    TemplateRef landing;
    Ref<Object> landingPosition;
    TemplateRef despawnEffect;
    Ref<Object> despawnEffectPosition;

    /// The dust of a boulder going back to its pool; warns and makes nothing when it lacks its effect.
    void TriggerDespawnEffect();
    /// A sound its clips ask for, heard only while the dinosaur is near.
    void PlaySFX(int sfxToPlay);

    void Start() override;
    void Update(float dt) override;
    void DrawOutlines(DebugDraw& draw) const override;

private:
    void OnBoulderLanded();
    void CollisionChecks();
    void WalkAround(float dt);
    void Flip();
    void SmashBreakables();
    void SmashTraps();

    Ref<Animator> anim;
    Ref<Body> rb;
};

} // namespace ff
