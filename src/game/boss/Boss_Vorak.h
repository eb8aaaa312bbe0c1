#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"

namespace ff {

class Enemy;

/// The boss controller: it watches the health of Vorak's two phase enemies. When the first falls to
/// `phaseTwoTriggerHealth` it swaps in the second with shakes, a roar and an effect; when the second has no
/// health left it plays the death and, 4 s after the killing hit, shows the door switch. A phase that was
/// removed by its own death counts as beaten, so the encounter always runs to its end.
class Boss_Vorak : public Component {
public:
    static void Describe(Schema<Boss_Vorak>& schema) {
        schema.Required("phaseOneObject", &Boss_Vorak::phaseOneObject)
            .Required("phaseTwoObject", &Boss_Vorak::phaseTwoObject)
            .Required("phaseOneEnemy", &Boss_Vorak::phaseOneEnemy)
            .Required("phaseTwoEnemy", &Boss_Vorak::phaseTwoEnemy)
            .Field("phaseTwoTriggerHealth", &Boss_Vorak::phaseTwoTriggerHealth)
            .Field("phaseTwoStartHealth", &Boss_Vorak::phaseTwoStartHealth)
            .Field("spawnPhaseTwoVorak", &Boss_Vorak::spawnPhaseTwoVorak)
            .Field("sfxToPlay", &Boss_Vorak::sfxToPlay)
            .Field("phaseTransitionEffect", &Boss_Vorak::phaseTransitionEffect)
            .Field("phaseOneEffectSpawnPoint", &Boss_Vorak::phaseOneEffectSpawnPoint)
            .Required("switchPrefab", &Boss_Vorak::switchPrefab)
            .Field("deathSfx", &Boss_Vorak::deathSfx)
            .Field("deathEffectFX", &Boss_Vorak::deathEffectFX)
            .Field("deathDelay", &Boss_Vorak::deathDelay)
            .Field("deathAnimationPrefab", &Boss_Vorak::deathAnimationPrefab)
            .Field("deathAnimationSpawnPoint", &Boss_Vorak::deathAnimationSpawnPoint);
    }

    Ref<Object> phaseOneObject, phaseTwoObject;
    Ref<Enemy> phaseOneEnemy, phaseTwoEnemy;
    float phaseTwoTriggerHealth = 50;
    int phaseTwoStartHealth = 50;
    Ref<Object> spawnPhaseTwoVorak;
    int sfxToPlay = 1;
    TemplateRef phaseTransitionEffect;
    Ref<Object> phaseOneEffectSpawnPoint;
    int deathSfx = 2;
    TemplateRef deathEffectFX;
    float deathDelay = 0.5f; // seconds
    TemplateRef deathAnimationPrefab;
    Ref<Object> deathAnimationSpawnPoint;

    void Start() override;
    void Update(float dt) override;

    bool IsPhaseTwo() const { return isPhaseTwo; }
    bool IsPhaseTwoDead() const { return isPhaseTwoDead; }

private:
    Routine ShakeMultipleTimes(int direction, int times, float interval);
    Routine SwitchToPhaseTwo();
    Routine HandlePhaseTwoDeath();
    /// The health of a phase, 0 once it is gone; remembers where it stood and which way it faced.
    int HealthOf(const Ref<Enemy>& phase, Vec2& lastPosition, int& lastFacing) const;
    void PlacePhaseTwo();
    Vec2 DeathPoint() const;

    Ref<Object> switchPrefab;
    bool isPhaseTwo = false;
    bool isPhaseTwoDead = false;
    // Where each phase last stood and faced, for the effects of a phase that removed itself.
    Vec2 phaseOnePosition{0, 0}, phaseTwoPosition{0, 0};
    int phaseOneFacing = -1, phaseTwoFacing = -1;
};

} // namespace ff
