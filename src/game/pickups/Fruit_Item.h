#pragma once

#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "game/common/FlyToHud.h"

#include <vector>

namespace ff {

/// A fruit placed in the level. The player's touch sends it flying to the HUD, where it adds one to the
/// run's fruits. The base of the lost and thrown fruits.
class Fruit_Item : public Component {
public:
    template <typename T> static void Describe(Schema<T>& schema) {
        schema.Field("anim", &Fruit_Item::anim)
            .Field("sr", &Fruit_Item::sr)
            .Field("kindSprites", &Fruit_Item::kindSprites)
            .Field("pickUpFx", &Fruit_Item::pickUpFx)
            .Field("attractionSpeed", &Fruit_Item::attractionSpeed);
    }

    /// Shows kind `fruitIndex` (a FruitType): its look, and nothing else.
    void FruitSetup(int fruitIndex);
    bool IsMovingToUI() const { return isMovingToUI; }

    void Awake() override;
    void OnAreaEntered(Collider& other) override;

    float attractionSpeed = FlyToHud::DefaultSpeed;

protected:
    Ref<Animator> anim;
    Ref<Sprite> sr;

private:
    Routine MoveFruitTowardsUI();
    void OnArrived();

    /// The look of each kind, in FruitType order.
    std::vector<SpriteName> kindSprites;
    TemplateRef pickUpFx;
    HudTarget UiRectTransform;
    bool isMovingToUI = false;
};

} // namespace ff
