#pragma once

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "game/enemies/Enemy.h"

namespace ff {

/// An enemy that lobs an `ArcBullet` the way it faces while the dinosaur is within its circle, one every
/// `attackCooldown`. Its attack clip calls AttackEvent, which lets the shot go.
class Lobber : public Enemy {
public:
    static void Describe(Schema<Lobber>& schema) {
        schema.Base<Enemy>()
            .Field("attackCooldown", &Lobber::attackCooldown)
            .Required("bulletPrefab", &Lobber::bulletPrefab)
            .Required("bulletOrigin", &Lobber::bulletOrigin)
            .Required("playerCheck", &Lobber::playerCheck)
            .Field("checkRadius", &Lobber::checkRadius)
            .Operation("AttackEvent", &Lobber::AttackEvent);
    }

    void DrawOutlines(DebugDraw& draw) const override;

    bool PlayerDetected() const { return playerDetected; }

protected:
    /// Looks for the dinosaur and, when it is in the circle and the cooldown is over, starts the attack clip.
    void LobOnSight(float dt);

private:
    void AttackEvent();

    bool playerDetected = false;
    float attackCooldown = 0;        // seconds between two lobs
    float attackCoolDownCounter = 0; // seconds
    TemplateRef bulletPrefab;        // carries an ArcBullet
    Ref<Object> bulletOrigin;
    Ref<Object> playerCheck;
    float checkRadius = 0; // units
};

} // namespace ff
