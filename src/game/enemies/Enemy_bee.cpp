#include "game/enemies/Enemy_bee.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/enemies/Bullet.h"

#include <cmath>

namespace ff {

namespace {
constexpr float ArrivalDistance = 0.1f;   // units
constexpr float OverheadDistance = 0.15f; // units in x from the dinosaur at which it shoots
constexpr float StingLifetime = 6;        // seconds
} // namespace

void Enemy_bee::Start() {
    Enemy::Start();
    defultSpeed = speed;
    if (idlePoint.empty()) log::Error("'{}' has no idle point", GetObject().Path());
}

void Enemy_bee::CollisionChecks() { Enemy::CollisionChecks(); }

void Enemy_bee::MoveTowards(Vec2 target, float dt) {
    GetObject().SetPosition(ff::MoveTowards(GetObject().Position(), target, speed * dt));
}

void Enemy_bee::Update(float dt) {
    if (!isActive) return;
    if (canMove) SetVelocity({0, 0}); // it is moved by position: a knockback's push ends with the knockback
    CollisionChecks();
    CheckPlayerInRanger();
    bool resting = idleTimeCounter > 0;
    if (anim) anim->SetBool("idle", resting);
    idleTimeCounter -= dt;
    Object* target = player.Get();
    if (resting || !target) return;

    playerDetected = PlayerInCircle(playerCheck, checkRadius);
    if (playerDetected && !aggresive) {
        aggresive = true;
        speed = aggroSpeed;
    }
    if (aggresive)
        Chase(*target, dt);
    else
        Patrol(dt);
}

void Enemy_bee::Patrol(float dt) {
    if (idlePoint.empty()) return;
    Object* point = idlePoint[static_cast<size_t>(idlePointIndex) % idlePoint.size()].Get();
    if (!point) return;
    MoveTowards(point->Position(), dt);
    if (Distance(GetObject().Position(), point->Position()) < ArrivalDistance)
        idlePointIndex = (idlePointIndex + 1) % static_cast<int>(idlePoint.size());
}

// It keeps after the dinosaur until it has shot, even once the dinosaur has left its circle.
void Enemy_bee::Chase(const Object& target, float dt) {
    Vec2 at = target.Position();
    MoveTowards({at.x, at.y + yOffset}, dt);
    if (std::abs(GetObject().Position().x - at.x) < OverheadDistance && anim) anim->SetTrigger("attack");
}

void Enemy_bee::AttackEvent() {
    Object* origin = bulletOrigin.Get();
    Object* sting =
        GetWorld().Instantiate(bulletPrefab.path, origin ? origin->Position() : GetObject().Position(),
                               origin ? origin->Rotation() : 0);
    if (sting) {
        if (auto* bullet = sting->Get<Bullet>())
            bullet->SetupSpeed(0, -bulletSpeed);
        else
            log::Error("sting '{}' of '{}' has no Bullet", bulletPrefab.path, GetObject().Path());
        GetWorld().Remove(*sting, StingLifetime);
    }
    // The chase asked for the shot every frame until now; a request left over would shoot again after the
    // rest.
    if (anim) anim->ResetTrigger("attack");
    aggresive = false;
    speed = defultSpeed;
    idleTimeCounter = idleTime;
}

void Enemy_bee::DrawOutlines(DebugDraw& draw) const {
    Enemy::DrawOutlines(draw);
    Object* centre = playerCheck.Get();
    draw.Circle(centre ? centre->Position() : GetObject().Position(), checkRadius,
                playerDetected ? Colour{1, 0.3f, 0.3f, 1} : Colour{1, 0.8f, 0.2f, 0.6f});
}

} // namespace ff
