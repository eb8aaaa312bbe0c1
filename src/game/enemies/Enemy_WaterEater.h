#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

class Animator;

/// A lurker under the water that snaps at the dinosaur when it comes over its area, then waits out its
/// cooldown. What hurts is the jaws' area that its snap clip switches on; this component hurts no one and
/// takes no blows.
class Enemy_WaterEater : public Component {
public:
    static void Describe(Schema<Enemy_WaterEater>& schema) {
        schema.Field("checkRadius", &Enemy_WaterEater::checkRadius)
            .Field("whatIsPlayer", &Enemy_WaterEater::whatIsPlayer)
            .Field("attackCooldown", &Enemy_WaterEater::attackCooldown)
            .Field("facingDirection", &Enemy_WaterEater::facingDirection)
            .Operation("PlaySFX", &Enemy_WaterEater::PlaySFX)
            .Operation("ScreenShake", &Enemy_WaterEater::ScreenShake)
            .Operation("ResetAttack", &Enemy_WaterEater::ResetAttack);
    }

    void Start() override;
    void Update(float dt) override;
    void OnAreaEntered(Collider& other) override;
    void DrawOutlines(DebugDraw& draw) const override;

    // Animation events: heard and felt only while the player is near.
    void PlaySFX(int sfxToPlay);
    void ScreenShake();

    // Read by tests and tools.
    bool CanAttack() const { return canAttack; }
    bool PlayerInRange() const { return playerInRange; }

private:
    void ResetAttack() { canAttack = true; }

    float checkRadius = 0; // units of the circle that gates its sounds and shake
    LayerMask whatIsPlayer;
    float attackCooldown = 2; // seconds between two snaps
    Animator* anim = nullptr;
    bool playerInRange = false;
    bool canAttack = true;
    int facingDirection = 1;
};

} // namespace ff
