#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// A brick that drops from above (its body comes from its template or from whoever drops it). It knocks back
/// the dinosaur it falls on and breaks there, on an enemy or on the ground; anything else it falls through.
class FallingBrick : public Component {
public:
    static void Describe(Schema<FallingBrick>& schema) {
        schema.Field("checkRadius", &FallingBrick::checkRadius)
            .Field("whatIsPlayer", &FallingBrick::whatIsPlayer)
            .Field("brickFX", &FallingBrick::brickFX)
            .Field("fxDuration", &FallingBrick::fxDuration)
            .Field("facingDirection", &FallingBrick::facingDirection);
    }

    void Update(float dt) override;
    void OnAreaEntered(Collider& other) override;
    void DrawOutlines(DebugDraw& draw) const override;

    float checkRadius = 8; // units around the brick in which its break shakes and sounds
    LayerMask whatIsPlayer;
    TemplateRef brickFX;     // the burst of pieces; without one the brick breaks silently
    float fxDuration = 2;    // seconds the burst is kept
    int facingDirection = 1; // the shake goes the other way
    bool playerInRange = false;

private:
    void PlayFXAndDestroy();
};

} // namespace ff
