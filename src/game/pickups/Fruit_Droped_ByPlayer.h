#pragma once

#include "game/pickups/Fruit_Item.h"

namespace ff {

/// A fruit the player lost on a hit or a fall. It blinks and zig-zags for 1.4 s, during which nobody can
/// catch it, then drifts on until it is caught or its time is up.
class Fruit_Droped_ByPlayer : public Fruit_Item {
public:
    template <typename T> static void Describe(Schema<T>& schema) {
        Fruit_Item::Describe(schema);
        schema.Field("speed", &Fruit_Droped_ByPlayer::speed)
            .Field("transperentColor", &Fruit_Droped_ByPlayer::transperentColor);
    }

    bool CanBeCollected() const { return canBeCollected; }

    void Start() override;
    void Update(float dt) override;
    void OnAreaEntered(Collider& other) override;

protected:
    virtual Routine BlinkImage();
    /// The blink's two looks.
    void ShowDim();
    void ShowLit();

    Vec2 speed{0, 0}; // drift, world units a second
    Colour transperentColor{1, 1, 1, 0.35f};
    bool canPickUp = false;
    bool canBeCollected = false;
};

} // namespace ff
