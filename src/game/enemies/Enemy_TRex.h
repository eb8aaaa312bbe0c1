#pragma once

#include "game/enemies/Enemy.h"

namespace ff {

/// The great rex: an armoured runner that crosses the level at a steady speed, never turning and never
/// stopping, smashing every prop and trap it reaches. No ordinary blow hurts it.
class Enemy_TRex : public Enemy {
public:
    static void Describe(Schema<Enemy_TRex>& schema) {
        schema.Base<Enemy>()
            .Required("breableDestroyCheck", &Enemy_TRex::breableDestroyCheck)
            .Field("breableDestroyCheckRadius", &Enemy_TRex::breableDestroyCheckRadius)
            .Required("trapDestroyCheck", &Enemy_TRex::trapDestroyCheck)
            .Field("trapDestroyCheckRadius", &Enemy_TRex::trapDestroyCheckRadius)
            .Operation("PlayScreenShake", &Enemy_TRex::PlayScreenShake);
    }

    void Start() override;
    void Update(float dt) override;
    void DrawOutlines(DebugDraw& draw) const override;

    /// Animation event of its footfalls.
    void PlayScreenShake();

private:
    void DetectAndDestroyBreakables();
    void DetectAndDestroyTraps();

    Ref<Object> breableDestroyCheck;
    float breableDestroyCheckRadius = 0;
    Ref<Object> trapDestroyCheck;
    float trapDestroyCheckRadius = 0;
};

} // namespace ff
