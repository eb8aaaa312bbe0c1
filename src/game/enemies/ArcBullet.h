#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "game/player/Damage.h"

#include <string>

namespace ff {

class Animator;
class Body;

/// A shot lobbed on a gravity arc that turns to face its flight. It hurts the dinosaur it meets; at its first
/// contact it stops (unless it hit the dinosaur with its own clip, when it flies on), plays its destroy clip
/// and is gone 3 s later. Its sounds are heard only while the player is within `checkRadius`.
class ArcBullet : public Damage {
public:
    static void Describe(Schema<ArcBullet>& schema) {
        schema.Base<Damage>()
            .Field("speed", &ArcBullet::speed)
            .Field("arcForce", &ArcBullet::arcForce)
            .Field("usePlayerDestroyAnimation", &ArcBullet::usePlayerDestroyAnimation)
            .Field("playerDestroyTrigger", &ArcBullet::playerDestroyTrigger)
            .Field("checkRadius", &ArcBullet::checkRadius)
            .Field("whatIsPlayer", &ArcBullet::whatIsPlayer)
            .Operation("Launch", &ArcBullet::Launch)
            .Operation("PlayBulletSFX", &ArcBullet::PlayBulletSFX);
    }

    /// Sends it off towards `direction` (-1 left, +1 right) at (`speed` x direction, `arcForce`).
    void Launch(float direction);
    /// Plays the effect while the player is within `checkRadius`; called by its clips.
    void PlayBulletSFX(int sfxToPlay);

    void Start() override;
    void Update(float dt) override;
    void DrawOutlines(DebugDraw& draw) const override;

    float speed = 5;    // units a second, across
    float arcForce = 8; // units a second, up
    bool usePlayerDestroyAnimation = false;
    std::string playerDestroyTrigger = "PlayerHitDestroy";
    bool isDestroyed = false;
    bool playerInRange = false;
    float checkRadius = 0; // units
    LayerMask whatIsPlayer;

protected:
    void OnDamageAreaEntered(Collider& other) override;

private:
    void CacheParts();
    void FaceVelocity();

    Ref<Body> rb;
    Ref<Animator> animator;
};

} // namespace ff
