/*
 * Runs the encounter by polling. Update reads the current health through HealthOf, and the flags
 * isPhaseTwo and isPhaseTwoDead, which are never cleared again, move the fight forward in one
 * direction. The timed parts are routines that wait between their steps while Update goes on
 * running. HealthOf also keeps the last position and facing in members, because the routines need
 * them when the enemy may already be gone.
 */
#include "game/boss/Boss_Vorak.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/boss/Enemy_Vorak_JumpPhase.h"
#include "game/common/ShakeSeries.h"
#include "game/core/AudioManager.h"
#include "game/enemies/Enemy.h"

namespace ff {

namespace {
constexpr int ShakeTimes = 7;
constexpr float ShakeInterval = 0.15f;  // seconds
constexpr float PhaseChangeDelay = 1;   // seconds between phase one leaving and phase two arriving
constexpr float DeathBurstDelay = 1.5f; // seconds after the death effects
constexpr float SwitchDelay = 2;        // seconds after the burst

void SetActive(const Ref<Object>& object, bool active) {
    if (Object* o = object.Get()) o->SetActive(active);
}
} // namespace

void Boss_Vorak::Start() {
    SetActive(phaseOneObject, true);
    SetActive(phaseTwoObject, false);
    SetActive(switchPrefab, false);
    // Set while the second form is still hidden, so that its first poll after the switch finds
    // health above 0 and does not take it for dead.
    if (Enemy* second = phaseTwoEnemy.Get()) second->enemyHealth = phaseTwoStartHealth;
}

void Boss_Vorak::Update(float) {
    int first = HealthOf(phaseOneEnemy, phaseOnePosition, phaseOneFacing);
    // With the default trigger of 50, a fall from 51 to 50 is enough. A removed enemy reads as 0,
    // which meets any trigger of 0 or more.
    if (!isPhaseTwo && phaseTwoTriggerHealth >= static_cast<float>(first)) StartRoutine(SwitchToPhaseTwo());
    if (!isPhaseTwo || isPhaseTwoDead) return;
    if (HealthOf(phaseTwoEnemy, phaseTwoPosition, phaseTwoFacing) > 0) return;
    // Marked before the routine starts, so the next Update returns early instead of starting a
    // second death.
    isPhaseTwoDead = true;
    StartRoutine(HandlePhaseTwoDeath());
}

int Boss_Vorak::HealthOf(const Ref<Enemy>& phase, Vec2& lastPosition, int& lastFacing) const {
    Enemy* enemy = phase.Get();
    // The two references are left untouched here, so the members behind them keep the values of
    // the last poll that found the enemy.
    if (!enemy) return 0;
    lastPosition = enemy->GetObject().Position();
    lastFacing = enemy->FacingDirection();
    return enemy->enemyHealth;
}

Routine Boss_Vorak::ShakeMultipleTimes(int direction, int times, float interval) {
    return ShakeSeries(direction, times, interval, PlayerManager::ShakeSize::Large);
}

Routine Boss_Vorak::SwitchToPhaseTwo() {
    isPhaseTwo = true;
    StartRoutine(ShakeMultipleTimes(-phaseOneFacing, ShakeTimes, ShakeInterval));
    AudioManager::instance()->PlaySFX(sfxToPlay);
    if (Object* at = phaseOneEffectSpawnPoint.Get(); at && !phaseTransitionEffect.Empty())
        GetWorld().Instantiate(phaseTransitionEffect.path, at->Position());
    SetActive(phaseOneObject, false);
    co_await Seconds(PhaseChangeDelay);
    PlacePhaseTwo();
}

void Boss_Vorak::PlacePhaseTwo() {
    Object* second = phaseTwoObject.Get();
    if (!second) return;
    second->SetActive(true);
    if (Object* at = spawnPhaseTwoVorak.Get()) {
        second->SetPosition(at->Position());
    } else {
        log::Warning("Spawn point for Phase Two is not assigned. Defaulting to Phase One's position.");
        Object* first = phaseOneObject.Get();
        second->SetPosition(first ? first->Position() : phaseOnePosition);
    }
    // Stored at once, so DeathPoint has a real place to fall back on even if this phase vanishes
    // before HealthOf reads it.
    phaseTwoPosition = second->Position();
    if (auto* jumper = second->Get<Enemy_Vorak_JumpPhase>()) jumper->StartWithJump();
}

Vec2 Boss_Vorak::DeathPoint() const {
    if (Object* at = deathAnimationSpawnPoint.Get()) return at->Position();
    Object* second = phaseTwoObject.Get();
    return second ? second->Position() : phaseTwoPosition;
}

// With the default deathDelay of 0.5 the shakes start at 0.5 s, the burst comes at 2 s and the
// switch at 4 s.
Routine Boss_Vorak::HandlePhaseTwoDeath() {
    isPhaseTwoDead = true;
    co_await Seconds(deathDelay);
    StartRoutine(ShakeMultipleTimes(-phaseTwoFacing, ShakeTimes, ShakeInterval));
    AudioManager::instance()->PlaySFX(deathSfx);
    Vec2 at = DeathPoint(); // taken before the phase goes out of sight
    SetActive(phaseTwoObject, false);
    // This effect needs an assigned point, while the death animation below uses the fallbacks of
    // DeathPoint.
    if (Object* point = deathAnimationSpawnPoint.Get(); point && !phaseTransitionEffect.Empty())
        GetWorld().Instantiate(phaseTransitionEffect.path, point->Position());
    if (!deathAnimationPrefab.Empty()) GetWorld().Instantiate(deathAnimationPrefab.path, at);
    co_await Seconds(DeathBurstDelay);
    if (!deathEffectFX.Empty()) GetWorld().Instantiate(deathEffectFX.path, at);
    co_await Seconds(SwitchDelay);
    SetActive(switchPrefab, true);
    log::Info("Boss defeated and wall removed!");
}

} // namespace ff
