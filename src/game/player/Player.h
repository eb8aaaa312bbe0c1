#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

#include <vector>

namespace ff {

class Animator;
class Joystick;
class Body;
class Collider;
class ParticleSystem;
class Puppet;

/// The dinosaur: running, jumping with a buffer and a grace period, gliding, wall slides and wall jumps,
/// wind, trampolines, facing, the freeze after a pound landing, and the animator parameters that show it all.
class Player : public Component {
public:
    /// Movement values and look of one skin.
    struct LayerStats {
        std::string layerName;
        std::string look; // the drawing's stylesheet variant the skin wears; "" for the plain drawing
        float moveSpeed = 9;
        float jumpForce = 19;
        float glideSpeed = 3;
        int crunchAttackValue = 5;
        int jumpAttackValue = 1;
        static void Describe(RecordSchema<LayerStats>& schema) {
            schema.Field("layerName", &LayerStats::layerName)
                .Field("look", &LayerStats::look)
                .Field("moveSpeed", &LayerStats::moveSpeed)
                .Field("jumpForce", &LayerStats::jumpForce)
                .Field("glideSpeed", &LayerStats::glideSpeed)
                .Field("crunchAttackValue", &LayerStats::crunchAttackValue)
                .Field("jumpAttackValue", &LayerStats::jumpAttackValue);
        }
    };

    static void Describe(Schema<Player>& schema);

    // Called from outside
    void OnJumpPress() { isJumpButtonHeld = true; }
    void OnJump();
    void OnJumpRelease() { isJumpButtonHeld = false; }
    void OnAttack();
    void CheckAndEnterWindZone() { EnterWindZone(); }
    void ExitWindZone();
    void Push(float pushForce);
    void SetLandingOnTrampoline();
    void ReturnControl();
    void PlayPlayerSFX(int sfxToPlay);
    void KnockBack(const Object& damageTransform);
    void ActivateInvincibility(float multiplier);
    /// Runs `multiplier` times as fast for `duration` seconds; refused in the jeep.
    void ActivateSpeedBoost(float multiplier, float duration);
    /// Drives at the jeep's boost speed for `duration` seconds; refused on foot.
    void ActivateJeepSpeedBoost(float duration);
    void EnterJeep();
    void ExitJeep();
    bool IsInJeep() const { return inJeep; }

    float hInput = 0;
    bool hInputEnabled = true;
    bool isGrounded = false;
    bool testingOnPc = false;
    Ref<Joystick> joystick; // the on-screen stick the HUD hands over; the input handler reads its own
    bool inJeep = false;

    // Read by tests and tools.
    bool IsGliding() const { return isGliding; }
    bool IsWallSliding() const { return isWallSliding; }
    bool IsOnFallingPlatform() const { return isOnFallingPlatform; }
    bool CanBeControlled() const { return canBeControlled; }
    int FacingDirection() const { return facingDirection; }
    bool IsInvincible() const { return isInvincible; }
    bool IsKnocked() const { return isKnocked; }
    bool CanBeKnocked() const { return canBeKnocked; }
    bool IsPounding() const { return isPounding; }
    bool IsAttacking() const { return attacking; }
    bool IsSpeedBoosted() const { return isSpeedBoosted; }
    bool IsJeepSpeedBoosted() const { return isJeepSpeedBoosted; }
    float CurrentSpeed() const { return currentSpeed; }
    float JumpForce() const { return jumpforce; }
    float GlidingSpeed() const { return glidingSpeed; }
    const std::vector<LayerStats>& Skins() const { return layerStats; }
    /// The skin whose look the dinosaur wears; -1 before one was put on.
    int SkinShown() const { return skinShown; }

    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnContactBegin(const Contact& contact) override;
    void OnAreaEntered(Collider& other) override;
    void OnAreaExited(Collider& other) override;
    void DrawOutlines(DebugDraw& draw) const override;

private:
    // Named steps of the frame, in the order they run.
    void AnimationControllers();
    void FlipStep(float dt);
    void CollisionChecks();
    void InputChecks();
    void UpdateStatsForActiveLayer();
    void ShowSkin(int skin);
    void EndSpeedBoosts();
    void GroundedStep();
    void AirborneStep();
    void HandleMoblileInput();
    void HandleGlide();
    void Move();

    void Jump();
    void WallJump();
    void Landing();
    void Flip();
    void PlayDust();
    void FreezePlayer();
    void UnfreezePlayer();
    void EnterWindZone();
    void DetachFromPlatform();
    void OnGroundPound();
    void StopGlideSound();
    Vec2 Velocity() const;
    void SetVelocity(Vec2 v);
    void SetVy(float vy);
    void SetGravityScale(float scale);

    void CancelKnockback();
    void AllowKnockback() { canBeKnocked = true; }
    void AllowEnemyJump() { canJumpOnEnemy = true; }

    // Attacks and invincibility
    void CheckForEnemyJump();
    void CheckForEnemy();
    void CheckGroundPoundCollision();
    void EndBiteWindow(float dt);
    void EndBite();
    void InvincibilitySweep();
    void DeactivateInvincibility();
    Routine RearmAfterStomp();
    Routine HideJeepAttackFX();
    bool AlreadyHit(const Collider& collider) const;
    Vec2 ProbeCentre(const Ref<Object>& probe) const;
    /// The upgrade child of that name, when it is switched on.
    Object* ActiveUpgrade(const char* upgradeName) const;
    bool ThrowFossil();

    // References and effects
    std::vector<LayerStats> layerStats;
    Body* rb = nullptr;
    Animator* anim = nullptr;
    Ref<Body> attachedPlatform;
    Ref<Object> attackArea;
    Ref<ParticleSystem> dustFX;
    TemplateRef landing;
    TemplateRef groundPoundFX;
    TemplateRef XlGroundPoundFX;
    TemplateRef fossilFurryFX; // thrown with a bite while the fossil upgrade is on

    // Tuning
    float moveSpeed = 0;
    float currentSpeed = 0;
    float jumpforce = 0;
    float defaultJumpForce = 0;
    Vec2 wallJumpDirection{0, 0};
    float maxfallSpeed = 0;
    float normalWallSlideSpeed = 2;
    float fallingPlatformSlideSpeed = 5;
    float bufferJumpTime = 0;
    float cayoteJumpTime = 0;
    float glidingSpeed = 0;
    float glidingSpeedInWind = 0;
    float glidingJeep = 0;
    std::vector<int> glideSFXIndexes{0, 0, 0, 0};
    float initalGravityScale = 0;
    Vec2 poundForce{0, 0};
    Vec2 knockbackDirection{0, 0};
    float knockbackTime = 0;
    float knockbackProtectionTime = 0;
    LayerMask whatIsGround, whatIsWall, whatIsBreakable;
    float groundCheckDistance = 0;
    float wallCheckDistance = 0;
    float breakableCheckDistance = 0;
    float freezDuration = 0.5f;
    float wallPushBackDistance = 0.1f;
    float jeepMoveSpeed = 0, jeepJumpForce = 0;
    int jumpAttackValue = 1, crunchAttackValue = 5;

    // Attack probes: the stomp box under the feet, the bite circle ahead, the pound circle below and the
    // circle that invincibility sweeps.
    Ref<Object> enemyCheck, enemyCheckJump, poundCheck, invincibleCheck;
    float enemyCheckRadius = 0;
    float enemyCheckJumpWidth = 2;
    float enemyCheckJumpHeight = 1;
    float poundCheckRadius = 0;
    float invincibleCheckRadius = 0;
    float timeToAttack = 0.25f; // seconds a bite lasts
    float invincibilityDuration = 2;
    Ref<Object> invincibiltyEffect;
    Ref<Object> jeepAttackFX;
    Ref<Object> jeepLight;
    Ref<Puppet> skinLook; // the drawing each skin restyles
    float jeepSpeedBoost = 30;
    float bulletSpeed = 14; // the thrown fossil's speed, world units a second

    // Timers
    float bufferJumpCounter = 0;
    float cayoteJumpCounter = 0;
    float flipDelayTimer = 0;
    float dustFxTimer = 0;
    float freezeTimer = 0;

    // State
    bool facingRight = true;
    int facingDirection = 1;
    bool canBeControlled = false;
    bool canMove = false;
    bool isWallDetected = false;
    bool isBreakableDetected = false;
    bool canWallSlide = false;
    bool isWallSliding = false;
    bool justWallJumped = false;
    bool isOnFallingPlatform = false;
    bool isJumpButtonHeld = false;
    bool readyToLand = false;
    bool isGliding = false;
    bool inWindZone = false;
    bool isPounding = false;
    bool isFrozen = false;
    bool isKnocked = false;
    bool canBeKnocked = true;
    bool canJumpOnEnemy = true;
    bool isLandingOnEnemy = false;
    bool isCrunch = false;
    bool attacking = false;
    bool attackStarted = false;
    float timer = 0;                       // seconds since the bite started
    std::vector<Ref<Collider>> hitEnemies; // already hit by this bite
    bool isInvincible = false;
    float invinciblityStartTime = 0;
    float speedMultipler = 1;
    bool isSpeedBoosted = false;
    float speedBoostEndtime = 0;
    bool isJeepSpeedBoosted = false;
    float jeepSpeedBoostEndTime = 0;
    int skinShown = -1;
};

} // namespace ff
