/*
 * Runs the shared behaviour of enemies as steps that each kind calls from its own update. Start
 * gathers sprites, colliders, body and animator, then activates the enemy at once or after a
 * delay. CollisionChecks and CheckPlayerInRanger store their findings in flags, which WalkAround,
 * the sound gate and the outlines read later, so the checks must run first for a frame to act on
 * fresh results. A hit lowers the health, lets DestroyMe decide on death, then starts three timed
 * routines; two of them look at the health again before undoing what they switched off.
 */
#include "game/enemies/Enemy.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/base/log.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/RangeCheck.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"

namespace ff {

namespace {
constexpr float FindPlayerInterval = 0.5f; // seconds between two looks for a player that respawned
constexpr float LargestStartDelay = 2;     // seconds
constexpr float RemovalDelay = 0.1f;       // seconds a dying enemy stays, its hurt areas off
constexpr float DeathFXLifetime = 1;       // seconds
constexpr float SightDistance = 100;       // units of the line-of-sight ray

// With `activeOnly`, an inactive child cuts off its whole branch; the starting object's own
// components are taken either way.
template <typename T> void CollectInTree(const Object& object, std::vector<T*>& out, bool activeOnly) {
    object.GetAll(out);
    for (Object* child : object.Children())
        if (!activeOnly || child->ActiveSelf()) CollectInTree(*child, out, activeOnly);
}

Vec2 PositionOf(const Ref<Object>& point, const Object& fallback) {
    Object* at = point.Get();
    return at ? at->Position() : fallback.Position();
}
} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Start-up

void Enemy::Start() {
    CollectInTree(GetObject(), sr, false); // the drawing's parts exist once their objects were made
    // Must stay index for index with `sr`, because FlashEffect restores by position.
    for (Sprite* sprite : sr) originalMat.push_back(sprite->flash);
    anim = GetObject().Get<Animator>();
    rb = GetObject().Get<Body>();
    RepeatFindPlayer();
    CheckPlayerInRanger();
    // A list set up in the schema wins; only an empty one is filled with the colliders of the
    // active tree.
    if (damageColliders.empty()) {
        std::vector<Collider*> all;
        CollectInTree(GetObject(), all, true);
        for (Collider* collider : all) damageColliders.emplace_back(collider);
    }
    // Negative, the default, asks for a random delay of 0 to 2 s, so enemies placed together need
    // not start in step. Zero activates at once.
    if (startDelay < 0) startDelay = GetWorld().GetRandom().Range(0.0f, LargestStartDelay);
    if (startDelay > 0)
        Invoke("ActivateEnemy", startDelay);
    else
        ActivateEnemy();
    if (!groundCheck) groundCheck = &GetObject();
    if (!wallCheck) wallCheck = &GetObject();
    flipTimer = flipInterval;
}

void Enemy::FindPlayer() {
    if (player) return;
    if (auto* manager = PlayerManager::instance().Get())
        if (Object* current = manager->currentPlayer.Get()) player = current;
}

// A repeating call for the enemy's whole life: a player that respawns is picked up within half a second.
void Enemy::RepeatFindPlayer() {
    FindPlayer();
    Invoke("RepeatFindPlayer", FindPlayerInterval);
}

// ---------------------------------------------------------------------------------------------------------------
// Sensing and the patrol

void Enemy::CheckPlayerInRanger() {
    playerInRange = AnyWithin(GetWorld(), GetObject().Position(), soundCheckRadius, whatIsPlayer);
}

void Enemy::CollisionChecks() {
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    Vec2 forward{static_cast<float>(facingDirection), 0};
    Vec2 wallFrom = PositionOf(wallCheck, GetObject());
    groundDetected = static_cast<bool>(
        physics->Raycast(PositionOf(groundCheck, GetObject()), {0, -1}, groundCheckDistance, whatIsGround));
    wallDetected = static_cast<bool>(physics->Raycast(wallFrom, forward, wallCheckDistance, whatIsGround));
    // Unlike the other two check points, this one has no fallback: while it is unset, nothing
    // breakable is detected.
    Object* breakFrom = breakCheck.Get();
    breakableDetected =
        breakFrom && static_cast<bool>(physics->Raycast(breakFrom->Position(), forward,
                                                        breakableCheckDistance, whatIsBreakable));
    // The mask is inverted, so the ray stops at the first thing on any layer not ignored. A wall
    // in front of the player therefore hides them from PlayerInSight.
    playerDetection = physics->Raycast(wallFrom, forward, SightDistance, LayerMask{~whatToIgnore.bits});
}

bool Enemy::PlayerInSight() const {
    return playerDetection && playerDetection.collider->GetObject().Get<Player>() != nullptr;
}

bool Enemy::PlayerInCircle(const Ref<Object>& centre, float radius) const {
    return AnyWithin(GetWorld(), PositionOf(centre, GetObject()), radius, whatIsPlayer);
}

// Turning sets the idle time, so with `idleTime` 2 the enemy flips at once, stands for about 2 s,
// then walks the other way. Standing also zeroes the vertical speed, while walking keeps it.
void Enemy::WalkAround(float dt) {
    if (idleTimeCounter <= 0 && canMove)
        SetVelocity({speed * facingDirection, Velocity().y});
    else
        SetVelocity({0, 0});
    idleTimeCounter -= dt;
    if (wallDetected || !groundDetected || breakableDetected) {
        idleTimeCounter = idleTime;
        Flip();
        // Restarting the timer keeps a turn at an obstacle from being followed at once by a timed
        // one, which would turn the enemy back.
        flipTimer = flipInterval;
    }
    if (!useFlipTimer) return;
    flipTimer -= dt;
    if (flipTimer <= 0) {
        Flip();
        flipTimer = flipInterval;
    }
}

void Enemy::Flip() {
    // The sign steers the rays and the walk, the mirroring moves the drawing; both must change
    // together.
    facingDirection = -facingDirection;
    GetObject().SetMirrored(!GetObject().Mirrored()); // carries the check points to the other side
}

// ---------------------------------------------------------------------------------------------------------------
// Hits and death

void Enemy::Damage(int damageAmount, bool bypassInvincibility) {
    if (invincible && !bypassInvincibility) return;
    enemyHealth -= damageAmount;
    if (hitSFX >= 0) AudioManager::instance()->PlaySFX(hitSFX);
    // Comes after the health is lowered and before the routines, which rely on the final health.
    // With health left it does nothing.
    DestroyMe();
    StartRoutine(DisableDamageColliders(hitColliderDisableTime));
    StartRoutine(FlashEffect());
    StartRoutine(ApplyKnockback());
}

void Enemy::DestroyMe() {
    if (enemyHealth > 0) return;
    canMove = false;
    SetDamageCollidersEnabled(false);
    PlayDeathFX();
    PlayDeathBitsFX();
    DropFruits();
    GetWorld().Remove(GetObject(), RemovalDelay);
}

// Skips the health test, the effects and the fruit.
void Enemy::DeadWhenInvicible() { GetWorld().Remove(GetObject()); }

void Enemy::PlayDeathFX() {
    if (deathFX.Empty()) return;
    Object* effect = GetWorld().Instantiate(deathFX.path, GetObject().Position(), GetObject().Rotation());
    if (!effect) return;
    effect->SetMirrored(GetObject().WorldMirrored()); // the drawing falls the way the enemy faced
    GetWorld().Remove(*effect, DeathFXLifetime);
}

void Enemy::PlayDeathBitsFX() {
    if (deathBitsFX.Empty()) return;
    Object* bits = GetWorld().Instantiate(deathBitsFX.path, GetObject().Position());
    if (!bits) return;
    float lifetime = 0;
    if (auto* particles = bits->GetInChildren<ParticleSystem>()) {
        particles->Play();
        // Long enough for a particle born at the very end: 1 s of emission and a longest life of
        // 0.5 s give 1.5 s.
        lifetime = particles->Duration() + particles->LargestStartLifetime();
    }
    GetWorld().Remove(*bits, lifetime);
}

// The fruit drop belongs to its own component; it is asked by name so that an enemy works without one.
void Enemy::DropFruits() {
    for (auto& component : GetObject().Components())
        if (component->TypeName() == "Enemy_DropController") {
            GetWorld().CallOperation(*component, "DropFruits", nullptr);
            return;
        }
    log::Warning("You don't have enemy drop controller on the enemy!");
}

void Enemy::PlayEnemySFX(int sfxToPlay) {
    // Goes by the last CheckPlayerInRanger, not by a fresh look.
    if (playerInRange) AudioManager::instance()->PlaySFX(sfxToPlay);
}

Routine Enemy::FlashEffect() {
    for (Sprite* sprite : sr) sprite->flash = whiteFlashMat;
    co_await Seconds(flashDuration);
    // Restores the start-up values, so a second hit during a flash can't record white as a
    // sprite's own.
    for (size_t i = 0; i < sr.size(); ++i) sr[i]->flash = originalMat[i];
}

Routine Enemy::DisableDamageColliders(float duration) {
    SetDamageCollidersEnabled(false);
    co_await Seconds(duration);
    // A beaten enemy keeps its hurt areas off until it is removed.
    if (enemyHealth > 0) SetDamageCollidersEnabled(true);
}

// Away from the player, whatever dealt the hit.
Routine Enemy::ApplyKnockback() {
    Object* target = player.Get();
    if (!target || !rb) co_return;
    canMove = false;
    // With the enemy at x 5, the player at 3 and a force of 3, the push is +3, to the right. Equal
    // positions push left.
    float away = GetObject().Position().x > target->Position().x ? knockbackForceX : -knockbackForceX;
    SetVelocity({away, knockbackForceY});
    co_await Seconds(knockbackDuration);
    if (enemyHealth > 0) canMove = true;
}

void Enemy::SetDamageCollidersEnabled(bool on) {
    for (auto& collider : damageColliders)
        if (Collider* c = collider.Get()) c->SetEnabled(on);
}

// Without a body the velocity reads as zero and setting it does nothing, so callers need no check
// of their own.
Vec2 Enemy::Velocity() const { return rb ? rb->Velocity() : Vec2(0, 0); }
void Enemy::SetVelocity(Vec2 v) {
    if (rb) rb->SetVelocity(v);
}

// Colours show the stored results of the last checks; no ray is cast here.
void Enemy::DrawOutlines(DebugDraw& draw) const {
    const Colour seen{0, 1, 0, 1}, clear{1, 0.3f, 0.3f, 1};
    Vec2 forward{static_cast<float>(facingDirection), 0};
    draw.Ray(PositionOf(groundCheck, GetObject()), {0, -1}, groundCheckDistance,
             groundDetected ? seen : clear);
    draw.Ray(PositionOf(wallCheck, GetObject()), forward, wallCheckDistance, wallDetected ? seen : clear);
    if (Object* at = breakCheck.Get())
        draw.Ray(at->Position(), forward, breakableCheckDistance, breakableDetected ? seen : clear);
    draw.Circle(GetObject().Position(), soundCheckRadius, playerInRange ? seen : Colour{1, 1, 1, 0.4f});
}

} // namespace ff
