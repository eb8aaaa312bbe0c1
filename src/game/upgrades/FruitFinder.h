#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

class Collider;
class Fruit_Item;

/// The fruit magnet, on its child of the dinosaur: every fruit inside its reach drifts towards the dinosaur
/// until its own touch collects it. A hit switches the reach off for a while.
class FruitFinder : public Component {
public:
    static void Describe(Schema<FruitFinder>& schema) {
        schema.Required("detectionCollider", &FruitFinder::detectionCollider)
            .Field("attractionSpeed", &FruitFinder::attractionSpeed)
            .Field("deactivationTime", &FruitFinder::deactivationTime)
            .Field("aura", &FruitFinder::aura);
    }

    /// Switches the reach off for `deactivationTime` seconds of game time. Each call runs its own timer; the
    /// first to end switches it on again.
    void Deactivate();
    bool IsReaching() const;

    void Awake() override;
    void OnAreaStay(Collider& other) override;

    float attractionSpeed = 5;  // world units a second
    float deactivationTime = 2; // seconds

private:
    void MoveFruitTowardsPlayer(Fruit_Item& fruit, Collider& touching);
    Routine DeactivateCoroutine();
    void ShowReach(bool on);

    Ref<Collider> detectionCollider;
    Ref<Object> aura; // the ring that shows the reach while it is on; optional
    Ref<Object> playerTransform;
};

} // namespace ff
