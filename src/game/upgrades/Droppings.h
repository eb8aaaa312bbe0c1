#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

class Animator;
class Body;
class Collider;

/// One dropping. It falls at the speed it is given until the first thing it touches, which bursts it: an
/// enemy it lands on is finished, and the burst clip leaves a smell cloud behind (GroundAttackEvent).
class Droppings : public Component {
public:
    static constexpr int EnemyDamage = 100;

    static void Describe(Schema<Droppings>& schema) {
        schema.Required("smellPrefab", &Droppings::smellPrefab)
            .Required("smellOrigin", &Droppings::smellOrigin)
            .Field("xSpeed", &Droppings::xSpeed)
            .Field("ySpeed", &Droppings::ySpeed)
            .Operation("GroundAttackEvent", &Droppings::GroundAttackEvent)
            .Operation("PlayBulletSFX", &Droppings::PlayBulletSFX);
    }

    /// The falling velocity, world units a second.
    void SetupSpeed(float x, float y);
    /// Called by the burst clip: leaves the smell cloud.
    void GroundAttackEvent();
    void PlayBulletSFX(int sfxToPlay);
    bool IsDestroyed() const { return isDestroyed; }

    void Awake() override;
    void Update(float dt) override;
    void OnAreaEntered(Collider& other) override;

    float xSpeed = 0, ySpeed = 0;

private:
    void DestroyEnemies(Object& touched);

    TemplateRef smellPrefab;
    Ref<Object> smellOrigin;
    Ref<Body> rb;
    Ref<Animator> animator;
    bool isDestroyed = false;
};

} // namespace ff
