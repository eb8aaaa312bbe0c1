#pragma once

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "game/enemies/Enemy.h"

namespace ff {

/// A launcher set in a ceiling that shoots arrows straight down when the first thing below it is the
/// dinosaur, one every `idleTime`. It is an enemy like any other: it can be hit and beaten and hurts on
/// touch. It works from its start-up, before its activation. Its attack clip calls AttackEvent.
class Trap_ArrowLauncherDown : public Enemy {
public:
    static void Describe(Schema<Trap_ArrowLauncherDown>& schema) {
        schema.Base<Enemy>()
            .Required("bulletPrefab", &Trap_ArrowLauncherDown::bulletPrefab)
            .Required("bulletOrigin", &Trap_ArrowLauncherDown::bulletOrigin)
            .Field("bulletSpeed", &Trap_ArrowLauncherDown::bulletSpeed)
            .Operation("AttackEvent", &Trap_ArrowLauncherDown::AttackEvent);
    }

    void Update(float dt) override;
    void DrawOutlines(DebugDraw& draw) const override;

protected:
    void CollisionChecks() override;

private:
    void AttackEvent();

    TemplateRef bulletPrefab; // carries a Bullet
    Ref<Object> bulletOrigin;
    float bulletSpeed = 0; // units a second, downwards
};

} // namespace ff
