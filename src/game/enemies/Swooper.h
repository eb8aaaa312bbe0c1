#pragma once

#include "game/enemies/Enemy.h"

namespace ff {

/// What the bat and the fly bird share: they rest at one of their idle points until the dinosaur comes within
/// their circle, swoop to the spot where they saw it (a fixed point: the swoop does not follow), fly back at
/// half speed to a random idle point and rest there `idleTime` before they may swoop again. They move by
/// setting their position, not through their body's velocity.
class Swooper : public Enemy {
public:
    static void Describe(Schema<Swooper>& schema) {
        schema.Base<Enemy>()
            .Field("batAttackCheckRadius", &Swooper::batAttackCheckRadius)
            .Required("idlePoint", &Swooper::idlePoint);
    }

    void Start() override;
    void Update(float dt) override;
    void DrawOutlines(DebugDraw& draw) const override;

    // Read by tests and tools.
    bool IsSwooping() const { return aggresive; }
    bool CanBeAggresive() const { return canBeAggresive; }
    bool IsResting() const { return idleTimeCounter > 0; }
    Vec2 Destination() const { return destination; }
    float Speed() const { return speed; }

protected:
    /// The first work of each active frame, before the rest may stop it.
    virtual void BeforeMoving(float /*dt*/) {}
    /// The way back is over: it rests, and may swoop again afterwards.
    virtual void ComeToRest();
    Vec2 IdlePointPosition(size_t index) const;

    float batAttackCheckRadius = 0; // units
    std::vector<Ref<Object>> idlePoint;
    bool playerDetected = false;
    bool canBeAggresive = true;
    Vec2 destination{0, 0};
    float defultSpeed = 0; // `speed` as the scene set it

private:
    void FlipController();
    bool Arrived() const;
};

} // namespace ff
