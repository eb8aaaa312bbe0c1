#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "game/common/FlyToHud.h"

#include <vector>

namespace ff {

class Collider;

/// A heart let out of a health box. Its areas stay off for a moment, so that the box's breaker does not
/// take it at once; then the player's touch sends it to the HUD for one health.
class Helath_DroppedByBox : public Component {
public:
    static void Describe(Schema<Helath_DroppedByBox>& schema) {
        schema.Field("collectableDelay", &Helath_DroppedByBox::collectableDelay)
            .Field("attractionSpeed", &Helath_DroppedByBox::attractionSpeed)
            .Required("healthUpFx", &Helath_DroppedByBox::healthUpFx);
    }

    bool IsMovingToUI() const { return isMovingToUI; }

    void Awake() override;
    void Start() override;
    void OnAreaEntered(Collider& other) override;

    float attractionSpeed = FlyToHud::DefaultSpeed;

private:
    Routine EnableCollectionAfterDelay();
    Routine MoveHealthTowardsUI();
    void SetCollidersEnabled(bool on);

    float collectableDelay = 1; // seconds
    TemplateRef healthUpFx;
    HudTarget uiRectTransform;
    std::vector<Ref<Collider>> colliders;
    bool isCollectable = false;
    bool isMovingToUI = false;
    Ref<Animator> anim;
};

} // namespace ff
