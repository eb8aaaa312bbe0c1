/*
 * Turns a circle test into three phases: spikes raised on the first seen frame, held while seen
 * and through `returnDelay`, then lowered as the walk resumes. `playerDetected` carries the
 * previous frame's answer, so it must be updated after the branch that compares against it.
 * `invincible` serves both as the armour and as the animator's `spikesOut`.
 */
#include "game/enemies/Enemy_Spike.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/Effects.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerManager.h"

#include <cmath>

namespace ff {

namespace {
constexpr float SpikeFXLifetime = 0.6f; // seconds
} // namespace

void Enemy_Spike::Start() {
    Enemy::Start();
    invincible = false;
    // Backdated so that at time 0 the wait is already over: with a delay of 2, 0 - (-2) = 2 passes
    // the test in Update and it may walk at once.
    lastSeenTime = -returnDelay;
}

void Enemy_Spike::Update(float dt) {
    if (!isActive) return;
    CollisionChecks();
    CheckPlayerInRanger();
    bool seen = PlayerInCircle(playerCheck, checkRadius);
    if (anim) {
        anim->SetFloat("xVelocity", std::abs(Velocity().x));
        anim->SetBool("PlayerDetected", seen);
    }
    float now = GetWorld().Time();
    if (seen) {
        if (!playerDetected) {
            SpawnSpikeFX();
            invincible = true;
            SetVelocity({0, 0});
            if (anim) anim->SetTrigger("SpikeAttack");
        }
        lastSeenTime = now;
    } else {
        spikeSpawned = false;
        if (now - lastSeenTime >= returnDelay) {
            invincible = false;
            WalkAround(dt);
        } else {
            SetVelocity({0, 0});
        }
    }
    playerDetected = seen;
    if (anim) anim->SetBool("spikesOut", invincible);
}

// Once a sighting: a jolt, the shing of the spikes and a burst of needles.
void Enemy_Spike::SpawnSpikeFX() {
    // An empty `spikeFX` skips the shake and the sound as well as the burst.
    if (spikeSpawned || spikeFX.Empty()) return;
    spikeSpawned = true;
    PlayerManager::instance()->ScreenShake(-facingDirection, PlayerManager::ShakeSize::Small);
    AudioManager::instance()->PlaySFX(Sfx::SpikesShoot);
    Object* at = spikeFXSpawnPoint.Get();
    SpawnEffect(GetWorld(), spikeFX.path, at ? at->Position() : GetObject().Position(),
                GetObject().Rotation(), SpikeFXLifetime);
}

} // namespace ff
