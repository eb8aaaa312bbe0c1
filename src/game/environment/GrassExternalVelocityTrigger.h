#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"

namespace ff {

class Body;
class GrassVelocityController;
class SpriteMaterial;

/// One grass blade: while the dinosaur runs through its area faster than the patch's threshold, the blade
/// bends the way it runs, by its speed; it eases into the bend and back to rest when the dinosaur slows or
/// leaves. It follows whichever dinosaur is alive, so it keeps working after a respawn.
class GrassExternalVelocityTrigger : public Component {
public:
    static void Describe(Schema<GrassExternalVelocityTrigger>& /*schema*/) {}

    void Start() override;
    void OnAreaEntered(Collider& other) override;
    void OnAreaStay(Collider& other) override;
    void OnAreaExited(Collider& other) override;

    float Influence() const;

private:
    void UpdatePlayerReference();
    /// Whether the collider is on the live player, looking it up again when the one found is gone.
    bool IsPlayer(const Collider& other);
    float PlayerSpeed() const;
    Routine EaseIn(float XVelocity);
    Routine EaseOut();
    void SetInfluence(float value);

    Ref<GrassVelocityController> grassVelocityController;
    Ref<Object> player;
    SpriteMaterial* material = nullptr; // of the blade's sprite
    Ref<Body> rb;                       // the player's
    bool easeInCoroutineRunning = false;
    bool easeOutCoroutineRunning = false;
    float startingVelocity = 0;  // the blade's resting bend
    float velocityLastFrame = 0; // the player's speed at the last step in the area
};

} // namespace ff
