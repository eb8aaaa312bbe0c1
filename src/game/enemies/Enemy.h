#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/ref.h"
#include "game/player/Damage.h"

#include <vector>

namespace ff {

class Animator;
class Body;
class Collider;
class Object;
class Sprite;

/// What every enemy shares: touching it hurts (through Damage), health and invincibility, the reaction to a
/// hit (sound, white flash, hurt areas off for a moment, a short knockback), death (effects, fruit drop,
/// removal), the sensing rays, the player-in-range circle that gates its sounds, the walk-and-turn patrol
/// and the lookup of the player. It has no frame work of its own: each kind calls what it needs.
class Enemy : public Damage {
public:
    template <typename T> static void Describe(Schema<T>& schema) {
        schema.Field("whiteFlashMat", &Enemy::whiteFlashMat)
            .Field("flashDuration", &Enemy::flashDuration)
            .Field("facingDirection", &Enemy::facingDirection)
            .Field("whatIsBreakable", &Enemy::whatIsBreakable)
            .Field("whatIsGround", &Enemy::whatIsGround)
            .Field("whatToIgnore", &Enemy::whatToIgnore)
            .Field("whatIsPlayer", &Enemy::whatIsPlayer)
            .Field("groundCheckDistance", &Enemy::groundCheckDistance)
            .Field("wallCheckDistance", &Enemy::wallCheckDistance)
            .Field("breakableCheckDistance", &Enemy::breakableCheckDistance)
            .Field("soundCheckRadius", &Enemy::soundCheckRadius)
            .Field("groundCheck", &Enemy::groundCheck)
            .Field("wallCheck", &Enemy::wallCheck)
            .Field("breakCheck", &Enemy::breakCheck)
            .Field("deathFX", &Enemy::deathFX)
            .Field("deathBitsFX", &Enemy::deathBitsFX)
            .Field("hitSFX", &Enemy::hitSFX)
            .Field("speed", &Enemy::speed)
            .Field("idleTime", &Enemy::idleTime)
            .Field("useFlipTimer", &Enemy::useFlipTimer)
            .Field("flipInterval", &Enemy::flipInterval)
            .Field("enemyHealth", &Enemy::enemyHealth)
            .Field("damageColliders", &Enemy::damageColliders)
            .Field("hitColliderDisableTime", &Enemy::hitColliderDisableTime)
            .Field("knockbackForceX", &Enemy::knockbackForceX)
            .Field("knockbackForceY", &Enemy::knockbackForceY)
            .Field("knockbackDuration", &Enemy::knockbackDuration)
            .Field("startDelay", &Enemy::startDelay)
            .Operation("ActivateEnemy", &Enemy::ActivateEnemy)
            .Operation("FindPlayer", &Enemy::FindPlayer)
            .Operation("RepeatFindPlayer", &Enemy::RepeatFindPlayer)
            .Operation("MoveEnemy", &Enemy::MoveEnemy)
            .Operation("DeadWhenInvicible", &Enemy::DeadWhenInvicible)
            .Operation("PlayEnemySFX", &Enemy::PlayEnemySFX)
            .Operation("PlayDeathFX", &Enemy::PlayDeathFX)
            .Operation("DestroyMe", &Enemy::DestroyMe);
    }

    /// The hit entry. Refused while invincible unless the hit passes invincibility.
    virtual void Damage(int damageAmount, bool bypassInvincibility);
    virtual void PlayDeathFX();
    /// Finishes an enemy whose health is gone: hurt areas off, effects, fruit, removed 0.1 s later.
    void DestroyMe();
    int FacingDirection() const { return facingDirection; }

    bool invincible = false;
    int hitSFX = -1;
    int enemyHealth = 1;
    std::vector<Ref<Collider>> damageColliders;
    float hitColliderDisableTime = 0.2f;
    float speed = 0; // walking speed, units a second

    // Read by tests and tools.
    bool IsActive() const { return isActive; }
    bool CanMove() const { return canMove; }
    bool PlayerInRange() const { return playerInRange; }
    float StartDelay() const { return startDelay; }

    void Start() override;
    void DrawOutlines(DebugDraw& draw) const override;

protected:
    virtual void ActivateEnemy() { isActive = true; }
    virtual void WalkAround(float dt);
    virtual void Flip();
    virtual void CheckPlayerInRanger();
    virtual void CollisionChecks();
    virtual Routine FlashEffect();
    virtual Routine DisableDamageColliders(float duration);

    void FindPlayer();
    void RepeatFindPlayer();
    void MoveEnemy() { canMove = true; }
    void PlayDeathBitsFX();
    void DeadWhenInvicible();
    void PlayEnemySFX(int sfxToPlay);
    /// Asks the fruit drop of this enemy, when it has one, to throw out its fruit.
    void DropFruits();
    Vec2 Velocity() const;
    void SetVelocity(Vec2 v);
    /// The line-of-sight ray of the last checks stopped at the player.
    bool PlayerInSight() const;
    /// A collider on the player's layers lies within `radius` of `centre` (the enemy itself when unset).
    bool PlayerInCircle(const Ref<Object>& centre, float radius) const;

    // References
    std::vector<Sprite*> sr;        // every sprite of the drawing, which flashes white together
    std::vector<float> originalMat; // each sprite's own whiteness, restored after a flash
    Animator* anim = nullptr;
    Body* rb = nullptr;
    Ref<Object> player;

    // FX
    float whiteFlashMat = 1;    // how white the drawing shows during a flash, 0 to 1
    float flashDuration = 0.1f; // seconds
    TemplateRef deathFX;
    TemplateRef deathBitsFX;

    // Sensing
    int facingDirection = -1;
    LayerMask whatIsBreakable, whatIsGround, whatToIgnore, whatIsPlayer;
    float groundCheckDistance = 0;
    float wallCheckDistance = 0;
    float breakableCheckDistance = 0;
    float soundCheckRadius = 0;
    Ref<Object> groundCheck, wallCheck, breakCheck;
    RayHit playerDetection;
    bool playerInRange = false;
    bool wallDetected = false;
    bool groundDetected = false;
    bool breakableDetected = false;

    // Move info
    float idleTime = 2;
    float idleTimeCounter = 0;
    bool useFlipTimer = false;
    float flipInterval = 5;
    float flipTimer = 0;

    // Knockback
    float knockbackForceX = 3;
    float knockbackForceY = 2;
    float knockbackDuration = 0.1f;

    bool canMove = true;
    bool aggresive = false;
    bool isActive = false;
    float startDelay = -1;

private:
    Routine ApplyKnockback();
    void SetDamageCollidersEnabled(bool on);
};

} // namespace ff
