#pragma once

#include "engine/scene/ref.h"
#include "game/player/Damage.h"

#include <string>

namespace ff {

class Animator;
class Body;

/// A shot that flies at a fixed velocity, untouched by gravity. It hurts the dinosaur it meets and stops at
/// its first contact with anything, plays its destroy clip there and is gone 1.5 s later.
class Bullet : public Damage {
public:
    static void Describe(Schema<Bullet>& schema) {
        schema.Base<Damage>()
            .Field("xSpeed", &Bullet::xSpeed)
            .Field("ySpeed", &Bullet::ySpeed)
            .Field("usePlayerDestroyAnimation", &Bullet::usePlayerDestroyAnimation)
            .Field("playerDestroyTrigger", &Bullet::playerDestroyTrigger)
            .Operation("DestroyObject", &Bullet::DestroyObject)
            .Operation("PlayBulletSFX", &Bullet::PlayBulletSFX);
    }

    /// The velocity it keeps from now on, units a second.
    void SetupSpeed(float x, float y);
    /// Removes the shot at once (a fossil shot cancels it so).
    void DestroyObject();
    /// Plays the effect wherever the player is; called by its clips.
    void PlayBulletSFX(int sfxToPlay);

    void Start() override;
    void Update(float dt) override;

    float xSpeed = 0, ySpeed = 0; // units a second
    bool isDestroyed = false;
    bool usePlayerDestroyAnimation = false;
    std::string playerDestroyTrigger = "PlayerHitDestroy";

protected:
    void OnDamageAreaEntered(Collider& other) override;

private:
    void CacheParts();

    Ref<Body> rb;
    Ref<Animator> animator;
};

} // namespace ff
