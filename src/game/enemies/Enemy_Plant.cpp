/*
 * Update only decides when to attack and triggers the clip; the seed leaves later, in AttackEvent,
 * flying the way the plant faces at that moment.
 */
#include "game/enemies/Enemy_Plant.h"

#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "game/common/Shots.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"

namespace ff {

namespace {
constexpr float ShotLifetime = 5; // seconds
} // namespace

void Enemy_Plant::Start() {
    Enemy::Start();
    if (facingRight) Flip();
}

void Enemy_Plant::Update(float dt) {
    if (!isActive) return;
    CollisionChecks();
    // Runs down with nobody in sight too, so a plant that has waited long enough attacks on the
    // first sighting.
    idleTimeCounter -= dt;
    if (!PlayerInSight() || idleTimeCounter >= 0) return;
    idleTimeCounter = idleTime;
    if (anim) anim->SetTrigger("attack");
}

void Enemy_Plant::AttackEvent() {
    Object* origin = bulletOrigin.Get();
    if (!origin) return;
    FireBullet(GetWorld(), bulletPrefab, *origin, {bulletSpeed * facingDirection, 0}, ShotLifetime);
    if (auto* audio = AudioManager::instance().Get()) audio->PlaySFX(Sfx::PlantAttack);
}

} // namespace ff
