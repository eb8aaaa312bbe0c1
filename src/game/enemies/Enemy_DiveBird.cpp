#include "game/enemies/Enemy_DiveBird.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/Effects.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerManager.h"

#include <cmath>

namespace ff {

namespace {
constexpr float ExplosionLifetime = 1.5f; // seconds the explosion effect stays

float DegreesOf(Vec2 direction) { return std::atan2(direction.y, direction.x) / DegToRad; }
} // namespace

void Enemy_DiveBird::Start() {
    FlapBird::Start();
    invincible = false;
}

// Its own hurt box lies on the enemies' layer too, which the trap circle looks at: only others count.
bool Enemy_DiveBird::Touching(const Ref<Object>& at, LayerMask mask) const {
    Object* centre = at.Get();
    Vec2 from = centre ? centre->Position() : GetObject().Position();
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    for (Collider* collider : physics->OverlapCircle(from, groundCheckRadius, mask))
        if (!IsOwn(*collider)) return true;
    return false;
}

bool Enemy_DiveBird::IsOwn(const Collider& collider) const {
    for (const Object* at = &collider.GetObject(); at; at = at->Parent())
        if (at == &GetObject()) return true;
    return false;
}

void Enemy_DiveBird::CollisionChecks() {
    FlapBird::CollisionChecks();
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    Object* from = flyGroundCheck.Get();
    flyGroundDetected = static_cast<bool>(physics->Raycast(from ? from->Position() : GetObject().Position(),
                                                           {0, -1}, groundDistance, whatIsGround));
    diveGroundDetected = Touching(diveGroundCheck, whatIsGround);
    diveTrapDetected = Touching(diveTrapCheck, whatIsTrap);
    diveBreakableDetected = Touching(diveBreakableCheck, whatIsBreakable);
    divePlayerDetected = Touching(Ref<Object>{}, whatIsPlayer);
}

// Its own ray decides first, so under a low ceiling it flaps up where the other birds flap down.
void Enemy_DiveBird::ChooseFlapStrength() {
    if (flyGroundDetected)
        flyForce = flyUpforce;
    else if (ceillingDetected)
        flyForce = flyDownforce;
}

void Enemy_DiveBird::Update(float dt) {
    if (!isActive) return;
    CollisionChecks();
    CheckPlayerInRanger();
    if (useFlipTimer) {
        flipTimer -= dt;
        if (flipTimer <= 0) {
            Flip();
            flipTimer = flipInterval;
        }
    }
    if (isDiving) {
        DiveStep(dt);
        return; // no flaps and no turns while diving
    }
    HoldStillOnceStruck();
    TryToStartDive();
    if (isDiving) return;
    ChooseFlapStrength();
    TurnAtObstacles();
}

// The dive is set up this frame and moves from the next one on.
void Enemy_DiveBird::TryToStartDive() {
    playerDetected = PlayerInCircle(playerCheck, checkRadius);
    Object* target = player.Get();
    if (!playerDetected || !target) return;
    invincible = true;
    canFly = false;
    isDiving = true;
    SetVelocity({0, 0});
    diveDirection = Normalized(target->Position() - GetObject().Position());
    lastDirection = diveDirection;
    if ((diveDirection.x < 0 && facingDirection > 0) || (diveDirection.x > 0 && facingDirection < 0)) Flip();
    if (anim) anim->SetBool("isDiving", true);
}

void Enemy_DiveBird::DiveStep(float dt) {
    diveTimer += dt;
    if (hasLockedDirection) {
        SetDiveVelocity(lockedDirection);
    } else if (Object* target = player.Get()) {
        Vec2 toPlayer = Normalized(target->Position() - GetObject().Position());
        SetDiveVelocity(toPlayer);
        if (diveTimer >= diveTrackDuration) {
            lockedDirection = toPlayer;
            hasLockedDirection = true;
        }
    } else {
        SetDiveVelocity(lastDirection); // a dinosaur that was removed leaves the dive on its last course
    }
    if (anim) anim->SetBool("isDiving", true);
    if (diveGroundDetected || wallDetected || diveTrapDetected || diveBreakableDetected || divePlayerDetected)
        Explode();
}

// The drawing points along the dive: the turn takes the place of the mirroring.
void Enemy_DiveBird::SetDiveVelocity(Vec2 direction) {
    lastDirection = direction;
    SetVelocity(direction * diveSpeed);
    GetObject().SetMirrored(false);
    GetObject().SetLocalRotation(DegreesOf(direction));
}

void Enemy_DiveBird::Explode() {
    canFly = false;
    isDiving = false;
    SetVelocity({0, 0});
    if (anim) anim->SetBool("isDiving", false);
    hasLockedDirection = false;
    diveTimer = 0;
    GetObject().SetLocalRotation(0);
    if (!explosionEffect.Empty()) {
        SpawnEffect(GetWorld(), explosionEffect.path, GetObject().Position(), 0, ExplosionLifetime);
        if (playerInRange) {
            if (auto* manager = PlayerManager::instance().Get())
                manager->ScreenShake(-facingDirection, PlayerManager::ShakeSize::Medium);
            AudioManager::instance()->PlaySFX(Sfx::DiveBirdExplosion);
        }
    }
    GetWorld().Remove(GetObject()); // no death effects and no fruit
}

void Enemy_DiveBird::Damage(int /*damageAmount*/, bool /*bypassInvincibility*/) {
    HangInTheAir();
    Enemy::Damage(1, false);
}

void Enemy_DiveBird::DrawOutlines(DebugDraw& draw) const {
    FlapBird::DrawOutlines(draw);
    Object* centre = playerCheck.Get();
    draw.Circle(centre ? centre->Position() : GetObject().Position(), checkRadius,
                playerDetected ? Colour{1, 0.3f, 0.3f, 1} : Colour{1, 0.8f, 0.2f, 0.6f});
}

} // namespace ff
