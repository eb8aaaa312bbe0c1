/*
 * Splits a lob in two: LobOnSight starts the attack clip, and the clip's event lets the shot go.
 * The cooldown therefore counts from the trigger, not from the shot.
 */
#include "game/enemies/Lobber.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/scene/world.h"
#include "game/common/Shots.h"

namespace ff {

namespace {
constexpr float ShotLifetime = 5; // seconds
} // namespace

void Lobber::LobOnSight(float dt) {
    CheckPlayerInRanger();
    attackCoolDownCounter -= dt;
    playerDetected = PlayerInCircle(playerCheck, checkRadius);
    // The counter keeps sinking below zero while nobody is in the circle, so a sighting after a
    // long wait lobs at once.
    if (!playerDetected || attackCoolDownCounter >= 0) return;
    attackCoolDownCounter = attackCooldown;
    if (anim) anim->SetTrigger("attack");
}

void Lobber::AttackEvent() {
    if (Object* origin = bulletOrigin.Get())
        LobArcBullet(GetWorld(), bulletPrefab, *origin, static_cast<float>(facingDirection), ShotLifetime);
}

void Lobber::DrawOutlines(DebugDraw& draw) const {
    Enemy::DrawOutlines(draw);
    if (Object* at = playerCheck.Get())
        draw.Circle(at->Position(), checkRadius,
                    playerDetected ? Colour{1, 0.3f, 0.3f, 1} : Colour{1, 1, 0, 1});
}

} // namespace ff
