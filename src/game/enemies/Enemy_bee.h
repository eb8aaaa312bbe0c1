#pragma once

#include "game/enemies/Enemy.h"

namespace ff {

/// A bee that patrols its idle points in order. When the dinosaur enters its circle it gives chase at
/// `aggroSpeed`, hovers `yOffset` above it and, once right over it, winds up and drops a sting (AttackEvent);
/// then it rests where it shot and patrols on. It never turns.
class Enemy_bee : public Enemy {
public:
    static void Describe(Schema<Enemy_bee>& schema) {
        schema.Base<Enemy>()
            .Field("checkRadius", &Enemy_bee::checkRadius)
            .Required("idlePoint", &Enemy_bee::idlePoint)
            .Field("playerCheck", &Enemy_bee::playerCheck)
            .Field("yOffset", &Enemy_bee::yOffset)
            .Field("aggroSpeed", &Enemy_bee::aggroSpeed)
            .Required("bulletPrefab", &Enemy_bee::bulletPrefab)
            .Required("bulletOrigin", &Enemy_bee::bulletOrigin)
            .Field("bulletSpeed", &Enemy_bee::bulletSpeed)
            .Operation("AttackEvent", &Enemy_bee::AttackEvent);
    }

    void Start() override;
    void Update(float dt) override;
    void DrawOutlines(DebugDraw& draw) const override;

    // Read by tests and tools.
    bool IsChasing() const { return aggresive; }
    bool IsResting() const { return idleTimeCounter > 0; }
    int IdlePointIndex() const { return idlePointIndex; }

protected:
    /// Only the base rays: the bee has no checks of its own.
    void CollisionChecks() override;

private:
    void AttackEvent();
    void Patrol(float dt);
    void Chase(const Object& target, float dt);
    void MoveTowards(Vec2 target, float dt);

    float checkRadius = 0; // units
    std::vector<Ref<Object>> idlePoint;
    Ref<Object> playerCheck;
    float yOffset = 0;    // units above the dinosaur's centre where it hovers
    float aggroSpeed = 0; // units a second
    bool playerDetected = false;
    int idlePointIndex = 0;
    float defultSpeed = 0;
    TemplateRef bulletPrefab;
    Ref<Object> bulletOrigin;
    float bulletSpeed = 0; // units a second
};

} // namespace ff
