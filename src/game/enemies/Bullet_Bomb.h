#pragma once

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "game/player/Damage.h"

namespace ff {

class Animator;
class Body;

/// A bomb that falls at a fixed velocity. It hurts the dinosaur it meets; at its first contact it stops and
/// bursts, and its burst clip leaves an egg splat behind (GroundAttackEvent). It is gone 0.6 s after the
/// contact.
class Bullet_Bomb : public Damage {
public:
    static void Describe(Schema<Bullet_Bomb>& schema) {
        schema.Base<Damage>()
            .Required("bombPrefab", &Bullet_Bomb::bombPrefab)
            .Required("bombOrigin", &Bullet_Bomb::bombOrigin)
            .Field("xSpeed", &Bullet_Bomb::xSpeed)
            .Field("ySpeed", &Bullet_Bomb::ySpeed)
            .Operation("PlayBulletSFX", &Bullet_Bomb::PlayBulletSFX)
            .Operation("GroundAttackEvent", &Bullet_Bomb::GroundAttackEvent);
    }

    /// The velocity it keeps from now on, units a second.
    void SetupSpeed(float x, float y);
    /// Plays the effect wherever the player is; called by its clips.
    void PlayBulletSFX(int sfxToPlay);
    /// Makes the egg splat at `bombOrigin`; called by the burst clip.
    void GroundAttackEvent();

    void Start() override;
    void Update(float dt) override;

    TemplateRef bombPrefab; // carries a Trap_EggSplat
    Ref<Object> bombOrigin;
    float xSpeed = 0, ySpeed = 0; // units a second
    bool isDestroyed = false;

protected:
    void OnDamageAreaEntered(Collider& other) override;

private:
    void CacheParts();

    Ref<Body> rb;
    Ref<Animator> animator;
};

} // namespace ff
