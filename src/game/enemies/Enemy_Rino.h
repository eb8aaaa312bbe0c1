#pragma once

#include "game/enemies/Enemy.h"

namespace ff {

/// An armoured charger: blows glance off it while it patrols and charges, and its charge smashes props in its
/// way. Running into a wall dazes it, and only then can it be hurt; when the daze wears off it turns about,
/// armoured again.
class Enemy_Rino : public Enemy {
public:
    static void Describe(Schema<Enemy_Rino>& schema) {
        schema.Base<Enemy>()
            .Field("agroSpeed", &Enemy_Rino::agroSpeed)
            .Field("shockTime", &Enemy_Rino::shockTime)
            .Field("breableDestroyCheck", &Enemy_Rino::breableDestroyCheck)
            .Field("breableDestroyCheckRadius", &Enemy_Rino::breableDestroyCheckRadius);
    }

    void Start() override;
    void Update(float dt) override;
    bool IsCharging() const { return aggresive; }

private:
    void AnimatorControllers();
    void DetectAndDestroyBreakables();

    float agroSpeed = 0; // units a second while charging
    float shockTime = 0; // seconds of daze after a wall
    float shockTimeCounter = 0;
    Ref<Object> breableDestroyCheck;
    float breableDestroyCheckRadius = 0;
};

} // namespace ff
