#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

class Animator;
class ParticleSystem;

/// A platform that crumbles `fallDelay` seconds after the player lands on it, is gone for `respawnTime`
/// seconds, and comes back where it stood. Its crumble clip (trigger "PlatformFall") calls PlaySFX.
class CrumblingPlatform : public Component {
public:
    static void Describe(Schema<CrumblingPlatform>& schema) {
        schema.Field("fallDelay", &CrumblingPlatform::fallDelay)
            .Field("respawnTime", &CrumblingPlatform::respawnTime)
            .Field("triggerParticles", &CrumblingPlatform::triggerParticles)
            .Operation("PlaySFX", &CrumblingPlatform::PlaySFX)
            .Operation("StartFalling", &CrumblingPlatform::StartFalling)
            .Operation("Respawn", &CrumblingPlatform::Respawn);
    }

    /// Plays the effect wherever the player is.
    void PlaySFX(int sfxToPlay);

    void Awake() override;
    void Start() override;
    void OnAreaEntered(Collider& other) override;

    float fallDelay = 1;   // seconds from the landing to the disappearance
    float respawnTime = 3; // seconds from the disappearance to the return
    Ref<ParticleSystem> triggerParticles;
    bool IsFalling() const { return isFalling; }

protected:
    /// What this kind adds to a landing.
    virtual void OnLanding() {}

private:
    void StartFalling();
    void Respawn();

    Ref<Animator> animator;
    Vec2 originalPosition{0, 0};
    bool isFalling = false;
};

} // namespace ff
