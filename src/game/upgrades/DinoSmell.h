#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

class Animator;
class Body;
class Collider;

/// The smell cloud a dropping leaves. Each time its solid shape touches something, every enemy in its damage
/// box is hurt; with one hurt it is gone at the end of that frame, otherwise it lingers 8 s. Once armed, a
/// moment after it appears, it clears any other cloud that drifts into it.
class DinoSmell : public Component {
public:
    static constexpr int EnemyDamage = 10;

    static void Describe(Schema<DinoSmell>& schema) {
        schema.Required("enemyCheck", &DinoSmell::enemyCheck)
            .Field("enemyCheckBoxSize", &DinoSmell::enemyCheckBoxSize)
            .Field("whatToIgnore", &DinoSmell::whatToIgnore)
            .Operation("EnableCollisionCheck", &DinoSmell::EnableCollisionCheck)
            .Operation("PlayEggSFX", &DinoSmell::PlayEggSFX);
    }

    void PlayEggSFX();
    bool CanCheckOverlap() const { return canCheckOverlap; }

    void Awake() override;
    void Start() override;
    void OnAreaEntered(Collider& other) override;
    void OnContactBegin(const Contact& contact) override;
    void DrawOutlines(DebugDraw& draw) const override;

    Ref<Object> enemyCheck;       // centre of the damage box
    Vec2 enemyCheckBoxSize{2, 2}; // full width and height, world units
    LayerMask whatToIgnore;

private:
    void EnableCollisionCheck() { canCheckOverlap = true; }
    void DestroyEnemies();
    Vec2 BoxCentre() const;

    Ref<Body> rb;
    Ref<Animator> animator;
    bool canCheckOverlap = false;
};

} // namespace ff
