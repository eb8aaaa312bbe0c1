#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "game/common/FlyToHud.h"

namespace ff {

/// A heart placed in the level: the player's touch sends it to the HUD, where it gives back one health.
class HealthPickUp : public Component {
public:
    static void Describe(Schema<HealthPickUp>& schema) {
        schema.Required("healthUpFx", &HealthPickUp::healthUpFx)
            .Field("attractionSpeed", &HealthPickUp::attractionSpeed);
    }

    bool IsMovingToUI() const { return isMovingToUI; }

    void Awake() override;
    void Start() override;
    void OnAreaEntered(Collider& other) override;

    float attractionSpeed = FlyToHud::DefaultSpeed;

private:
    Routine MoveHealthTowardsUI();

    TemplateRef healthUpFx;
    HudTarget UiRectTransform;
    bool isMovingToUI = false;
    Ref<Animator> anim;
};

} // namespace ff
