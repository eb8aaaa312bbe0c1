/*
 * Moves the player one frame at a time: Update scans for enemies and feeds the animator, then,
 * unless a knock is running, reads ground and walls by raycast, refreshes the skin's stats and
 * takes the grounded or the airborne step. The glide and Move come after that, so the velocity
 * they write is the one that stays. Presses come in through OnJump and OnAttack, which act at once
 * or leave flags and counters for the next frame. Knock, freeze and pound take movement away
 * through flags that Update tests. Boosts and invincibility end by comparing the world's time with
 * a stored one.
 */
#include "game/player/Player.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/base/log.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/puppet.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerManager.h"
#include "game/enemies/Enemy.h"
#include "game/environment/Breakable.h"
#include "game/environment/Destructible.h"
#include "game/environment/FallingGround.h"
#include "game/environment/TurtleTalk.h"
#include "game/upgrades/FossilFurry.h"
#include "game/upgrades/FruitFinder.h"

namespace ff {

namespace {
constexpr float FlipLockTime = 0.2f;     // seconds the facing holds after a wall jump
constexpr float FlipDustInterval = 0.7f; // seconds between two flips' dust
constexpr float EffectLifetime = 0.7f;
// Seconds after a hit in which falling on an enemy does not count as a stomp.
constexpr float EnemyJumpLock = 0.2f;
constexpr float StompProtection = 0.05f; // seconds a stomp keeps the enemy's touch from hurting
constexpr float JeepAttackFXTime = 0.3f;
constexpr float BiteImpulseX = 5; // times the facing
constexpr float BiteImpulseY = 2;
constexpr int PoundDamage = 8;
constexpr int InvincibleTouchDamage = 100;
constexpr float InvincibleAnimationSpeed = 1.2f;
constexpr float SpeedBoostAnimationSpeed = 2;
constexpr float JeepBoostAnimationSpeed = 1.5f;
using Shake = PlayerManager::ShakeSize;
// The upgrade children, named as the upgrades panel names them.
constexpr const char* FruitMagnetUpgrade = "FruitMagnet";
constexpr const char* ExtraLargePoundUpgrade = "XlGroundPound";
constexpr const char* FossilUpgrade = "FossilFurry";
} // namespace

// KnockBack passes three of these operation names to Invoke as strings, so renaming
// CancelKnockback, AllowKnockback or AllowEnemyJump here has to be matched there.
void Player::Describe(Schema<Player>& schema) {
    schema.Field("layerStats", &Player::layerStats)
        .Field("dustFX", &Player::dustFX)
        .Field("landing", &Player::landing)
        .Field("groundPoundFX", &Player::groundPoundFX)
        .Field("XlGroundPoundFX", &Player::XlGroundPoundFX)
        .Field("fossilFurryFX", &Player::fossilFurryFX)
        .Field("bulletSpeed", &Player::bulletSpeed)
        .Field("testingOnPc", &Player::testingOnPc)
        .Field("moveSpeed", &Player::moveSpeed)
        .Field("jumpforce", &Player::jumpforce)
        .Field("wallJumpDirection", &Player::wallJumpDirection)
        .Field("maxfallSpeed", &Player::maxfallSpeed)
        .Field("normalWallSlideSpeed", &Player::normalWallSlideSpeed)
        .Field("fallingPlatformSlideSpeed", &Player::fallingPlatformSlideSpeed)
        .Field("bufferJumpTime", &Player::bufferJumpTime)
        .Field("cayoteJumpTime", &Player::cayoteJumpTime)
        .Field("glidingSpeed", &Player::glidingSpeed)
        .Field("glidingSpeedInWind", &Player::glidingSpeedInWind)
        .Field("glidingJeep", &Player::glidingJeep)
        .Field("glideSFXIndexes", &Player::glideSFXIndexes)
        .Field("poundForce", &Player::poundForce)
        .Field("knockbackDirection", &Player::knockbackDirection)
        .Field("knockbackTime", &Player::knockbackTime)
        .Field("knockbackProtectionTime", &Player::knockbackProtectionTime)
        .Field("whatIsGround", &Player::whatIsGround)
        .Field("whatIsWall", &Player::whatIsWall)
        .Field("whatIsBreakable", &Player::whatIsBreakable)
        .Field("groundCheckDistance", &Player::groundCheckDistance)
        .Field("wallCheckDistance", &Player::wallCheckDistance)
        .Field("breakableCheckDistance", &Player::breakableCheckDistance)
        .Field("freezDuration", &Player::freezDuration)
        .Field("wallPushBackDistance", &Player::wallPushBackDistance)
        .Field("jeepMoveSpeed", &Player::jeepMoveSpeed)
        .Field("jeepJumpForce", &Player::jeepJumpForce)
        .Field("enemyCheck", &Player::enemyCheck)
        .Field("enemyCheckRadius", &Player::enemyCheckRadius)
        .Field("enemyCheckJump", &Player::enemyCheckJump)
        .Field("enemyCheckJumpWidth", &Player::enemyCheckJumpWidth)
        .Field("enemyCheckJumpHeight", &Player::enemyCheckJumpHeight)
        .Field("poundCheck", &Player::poundCheck)
        .Field("poundCheckRadius", &Player::poundCheckRadius)
        .Field("invincibleCheck", &Player::invincibleCheck)
        .Field("invincibleCheckRadius", &Player::invincibleCheckRadius)
        .Field("timeToAttack", &Player::timeToAttack)
        .Field("invincibilityDuration", &Player::invincibilityDuration)
        .Field("invincibiltyEffect", &Player::invincibiltyEffect)
        .Field("jeepAttackFX", &Player::jeepAttackFX)
        .Field("jeepLight", &Player::jeepLight)
        .Field("jeepSpeedBoost", &Player::jeepSpeedBoost)
        .Field("skinLook", &Player::skinLook)
        .Operation("ReturnControl", &Player::ReturnControl)
        .Operation("PlayPlayerSFX", &Player::PlayPlayerSFX)
        .Operation("OnJumpPress", &Player::OnJumpPress)
        .Operation("OnJump", &Player::OnJump)
        .Operation("OnJumpRelease", &Player::OnJumpRelease)
        .Operation("OnAttack", &Player::OnAttack)
        .Operation("SetLandingOnTrampoline", &Player::SetLandingOnTrampoline)
        .Operation("Push", &Player::Push)
        .Operation("CancelKnockback", &Player::CancelKnockback)
        .Operation("AllowKnockback", &Player::AllowKnockback)
        .Operation("AllowEnemyJump", &Player::AllowEnemyJump);
}

// ---------------------------------------------------------------------------------------------------------------
// Start-up and the frame

void Player::Start() {
    // The bite's area is found by position, not by name: it has to stay the first child of the
    // player's object.
    attackArea = GetObject().Child(0);
    currentSpeed = moveSpeed;
    rb = GetObject().Get<Body>();
    anim = GetObject().Get<Animator>();
    UpdateStatsForActiveLayer();
    currentSpeed = moveSpeed;
    defaultJumpForce = jumpforce;
    // The body's own scale has to be read before the next line clears it. ReturnControl, the
    // airborne step, the end of a glide and ExitWindZone all go back to this value.
    initalGravityScale = rb->GravityScale();
    SetGravityScale(0); // the appearing clip gives control, and gravity, back
}

// The two enemy checks and the animator also run while the player is knocked; the rest waits.
// Counters fed by `dt`, such as the jump buffer and the bite's timer, therefore stand still during
// a knock, while limits set in world time keep running and are noticed on the first frame after
// it.
void Player::Update(float dt) {
    CheckForEnemyJump();
    CheckForEnemy();
    AnimationControllers();
    if (isKnocked) return;
    FlipStep(dt);
    CollisionChecks();
    InputChecks();
    UpdateStatsForActiveLayer();
    if (isJeepSpeedBoosted && GetWorld().Time() > jeepSpeedBoostEndTime) {
        isJeepSpeedBoosted = false;
        currentSpeed = jeepMoveSpeed;
        if (anim) anim->speed = 1;
    }
    if (justWallJumped && (flipDelayTimer += dt) > FlipLockTime) {
        justWallJumped = false;
        flipDelayTimer = 0;
    }
    // This has to come before the pound check further down, which clears canMove again. In the
    // other order a pound with input enabled could be steered sideways by Move.
    if (hInputEnabled)
        canMove = true;
    else
        hInput = 0;
    bufferJumpCounter -= dt;
    cayoteJumpCounter -= dt;
    if (isInvincible && GetWorld().Time() - invinciblityStartTime > invincibilityDuration)
        DeactivateInvincibility();
    // With a maxfallSpeed of 20, a fall at -25 is set back to -20. A pound is exempt, since its
    // impulse may well be faster than that.
    if (Velocity().y < -maxfallSpeed && !isPounding) SetVy(-maxfallSpeed);
    // A frozen frame stops here, before the steps that jump, glide or move. The checks above still
    // run, so ground and wall flags are fresh when UnfreezePlayer reads isWallDetected.
    if (isFrozen) {
        freezeTimer -= dt;
        if (freezeTimer <= 0) UnfreezePlayer();
        return;
    }
    // The animator has already read this flag in the current frame, so a stomp or a trampoline
    // shows for one frame. Clearing it any earlier would hide it.
    isLandingOnEnemy = false;
    if (isPounding) {
        CheckGroundPoundCollision();
        canMove = false;
    }
    EndBiteWindow(dt);
    if (isGrounded)
        GroundedStep();
    else
        AirborneStep();
    HandleGlide();
    Move();
    EndSpeedBoosts();
}

// Ends the boost on foot. One started at 10 s with a duration of 3 s ends on the first frame that
// gets here after 13 s. The jeep's boost has its own flag and end time in Update.
void Player::EndSpeedBoosts() {
    if (!isSpeedBoosted || GetWorld().Time() <= speedBoostEndtime) return;
    speedMultipler = 1;
    currentSpeed = moveSpeed;
    isSpeedBoosted = false;
    if (anim) anim->speed = 1;
}

// Runs before CollisionChecks, so the ground and wall flags sent here are those of the frame
// before, and during a knock those from before the hit.
void Player::AnimationControllers() {
    if (!anim) return;
    Vec2 v = Velocity();
    anim->SetBool("isKnocked", isKnocked);
    anim->SetBool("isMoving", v.x != 0);
    anim->SetBool("isGrounded", isGrounded);
    anim->SetBool("isWallSliding", isWallSliding);
    anim->SetBool("isWallDetected", isWallDetected);
    anim->SetBool("isCrunch", isCrunch);
    anim->SetFloat("yVelocity", v.y);
    anim->SetBool("isGliding", isGliding);
    anim->SetBool("isPounding", isPounding);
    anim->SetBool("canBeControlled", canBeControlled);
    anim->SetBool("isBreakableDetected", isBreakableDetected);
    anim->SetBool("inJeep", inJeep);
    anim->SetBool("jeepMoving", inJeep && v.x != 0);
    anim->SetBool("jeepJumping", inJeep && !isGrounded);
    anim->SetBool("jeepHit", isKnocked && inJeep);
    anim->SetFloat("xVelocity", v.x);
    anim->SetBool("isLandingOnEnemy", isLandingOnEnemy);
}

// Turns the player to the side it moves to; at zero speed the old facing stays. After a wall jump
// and in the jeep nothing turns, and the dust timer does not count down either.
void Player::FlipStep(float dt) {
    if (justWallJumped || inJeep) return;
    dustFxTimer -= dt;
    float vx = Velocity().x;
    if ((facingRight && vx < 0) || (!facingRight && vx > 0)) Flip();
}

// Refreshes the flags that the rest of the frame steers by. Breakable things count as ground too,
// so the player can stand on them and jump off them. The wall probe looks ahead only: a wall
// behind the player's back is not detected until it turns round.
void Player::CollisionChecks() {
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    Vec2 at = GetObject().Position();
    Vec2 facing{static_cast<float>(facingDirection), 0};
    isGrounded = physics->Raycast(at, {0, -1}, groundCheckDistance, whatIsGround) ||
                 physics->Raycast(at, {0, -1}, groundCheckDistance, whatIsBreakable);
    isWallDetected = static_cast<bool>(physics->Raycast(at, facing, wallCheckDistance, whatIsWall));
    isBreakableDetected =
        static_cast<bool>(physics->Raycast(at, facing, breakableCheckDistance, whatIsBreakable));
    float vy = Velocity().y;
    if (!isWallDetected) {
        canWallSlide = isOnFallingPlatform = isWallSliding = false;
    } else {
        // A slide needs a wall ahead, no ground below and a falling player; on the way up the wall
        // does not hold it.
        canWallSlide = isGrounded ? false : vy < 0;
        isOnFallingPlatform = vy < 0 && attachedPlatform;
    }
    if (isInvincible) InvincibilitySweep();
}

void Player::InputChecks() {
    if (!canBeControlled || isWallSliding) return;
    // Gravity goes off here on each controlled frame, and AirborneStep gives it back through
    // HandleMoblileInput. A player that is grounded or frozen does not get that far, so it stays
    // weightless and does not sink while it waits.
    SetGravityScale(0);
    if (!isGliding || isGrounded) {
        isGliding = false;
        return;
    }
    SetVy(inWindZone ? glidingSpeedInWind : -glidingSpeed);
}

// Runs each frame, so a changed skin takes effect at once, and a moveSpeed or jumpforce written
// elsewhere lasts only until the next call. A moveSpeed of 6 under a boost of 2 gives a
// currentSpeed of 12. A skin id outside `layerStats` leaves all values as they were.
void Player::UpdateStatsForActiveLayer() {
    int skin = PlayerManager::instance()->choosenSkinId;
    if (skin < 0 || skin >= static_cast<int>(layerStats.size())) return;
    const LayerStats& stats = layerStats[skin];
    moveSpeed = stats.moveSpeed;
    jumpforce = stats.jumpForce;
    defaultJumpForce = stats.jumpForce;
    glidingSpeed = stats.glideSpeed;
    crunchAttackValue = stats.crunchAttackValue;
    jumpAttackValue = stats.jumpAttackValue;
    if (inJeep)
        currentSpeed = isJeepSpeedBoosted ? jeepSpeedBoost : jeepMoveSpeed;
    else
        currentSpeed = isSpeedBoosted ? moveSpeed * speedMultipler : moveSpeed;
    ShowSkin(skin);
}

// A skin is a stylesheet over the one drawing: the parts stay, their colours change.
void Player::ShowSkin(int skin) {
    // The caller comes by each frame, so the look is touched only when the id differs from the
    // last one. The index below relies on the caller's range check.
    if (skin == skinShown) return;
    skinShown = skin;
    if (Puppet* puppet = skinLook.Get()) puppet->SetSkin(layerStats[skin].look);
}

// A jump pressed shortly before touchdown is carried out here, as long as its counter is still
// above zero. The -1 marks it as used.
void Player::GroundedStep() {
    isGliding = false;
    canMove = true;
    isJumpButtonHeld = false;
    if (bufferJumpCounter > 0) {
        Jump();
        bufferJumpCounter = -1;
    }
    // AirborneStep sets readyToLand, so Landing runs once after each stretch in the air and not on
    // each grounded frame.
    if (readyToLand) {
        Landing();
        readyToLand = false;
    }
    // Refilled on each grounded frame, so the grace time starts from full when the ground is left.
    // With a cayoteJumpTime of 0.1 s, a jump 0.06 s after the ledge still counts.
    cayoteJumpCounter = cayoteJumpTime;
}

void Player::AirborneStep() {
    if (cayoteJumpCounter > 0 && isJumpButtonHeld) {
        Jump();
        cayoteJumpCounter = -1;
    }
    readyToLand = true;
    // A pound or a glide goes on past a wall instead of turning into a slide. The slide's speed is
    // written anew each frame, so gravity cannot build up along the wall.
    if (canWallSlide && !isPounding && !isGliding) {
        isWallSliding = true;
        SetVy(isOnFallingPlatform ? -fallingPlatformSlideSpeed : -normalWallSlideSpeed);
    } else {
        isWallSliding = false;
    }
    if (isOnFallingPlatform) canWallSlide = true;
    HandleMoblileInput();
}

// Gives back the gravity that InputChecks took away earlier in the frame; without this a falling
// player would not speed up. During a glide gravity stays off and the sinking speed is set
// directly.
void Player::HandleMoblileInput() {
    if (!isGliding) {
        SetGravityScale(initalGravityScale);
        isGliding = false;
        return;
    }
    SetGravityScale(0);
    SetVy(inJeep ? -glidingJeep : -glidingSpeed);
    isGliding = true;
}

void Player::HandleGlide() {
    // Holding the button does nothing on the way up: at a vertical speed of 4 there is no glide
    // yet, and it opens once the speed drops below 0.
    bool holds = !isWallSliding && !isGrounded && isJumpButtonHeld && Velocity().y < 0;
    if (holds) {
        SetGravityScale(0);
        if (inWindZone) {
            SetVy(glidingSpeedInWind);
        } else if (inJeep) {
            SetVy(-glidingJeep);
            AudioManager::instance()->StopSFX(Sfx::JeepGlide);
        } else {
            SetVy(-glidingSpeed);
        }
        isGliding = true;
        isPounding = false;
    } else if (isGliding && !isJumpButtonHeld) {
        SetGravityScale(initalGravityScale);
        isGliding = false;
    }
    // Each skin has its own glide sound, looked up by skin id; an id past the end of the list
    // glides silently. Asking whether the sound is already playing keeps it from being started
    // again each frame.
    int skin = PlayerManager::instance()->choosenSkinId;
    if (skin < 0 || skin >= static_cast<int>(glideSFXIndexes.size())) return;
    AudioManager& audio = *AudioManager::instance();
    int sound = glideSFXIndexes[skin];
    if (holds && !audio.IsSFXPlaying(sound)) audio.PlaySFX(sound);
    if (!holds && audio.IsSFXPlaying(sound)) audio.StopSFX(sound);
}

// With canMove off the horizontal speed is left to physics, which lets a pound drop straight down.
// The vertical writes go from weak to strong: the wind overrides the plain glide, and the jeep's
// glide overrides both.
void Player::Move() {
    if (canMove) SetVelocity({hInput * currentSpeed, Velocity().y});
    if (isGliding) {
        SetVy(-glidingSpeed);
        if (inWindZone) SetVy(glidingSpeedInWind);
    }
    if (inJeep && isGliding) SetVy(-glidingJeep);
}

// ---------------------------------------------------------------------------------------------------------------
// Moves

void Player::Jump() {
    AudioManager::instance()->PlaySFX(Sfx::Jump);
    // Spends the grace time, so that AirborneStep does not take this jump for a chance at another
    // one.
    cayoteJumpCounter = -1;
    if (isKnocked) {
        SetVy(-jumpforce);
        return;
    }
    if (inJeep) {
        SetVy(jeepJumpForce);
        isGliding = false;
    } else {
        SetVy(jumpforce);
        // The animator was fed at the start of the frame, so it is told of the new speed here and
        // does not have to wait for the next frame.
        if (anim) anim->SetFloat("yVelocity", jumpforce);
    }
    if (isGrounded) PlayDust();
}

void Player::OnJump() {
    // During a pound the press means "stop": it cancels the pound and gives movement back without
    // jumping.
    if (isPounding) {
        isPounding = false;
        canMove = true;
        return;
    }
    if (isWallSliding) {
        // The player lets go of a sinking platform before the launch; otherwise it would still be
        // the platform's child while flying away from it.
        DetachFromPlatform();
        WallJump();
        isPounding = false;
        EndBite(); // the whole bite: a bite left half-open would refuse every later attack
    }
    if (isGrounded) {
        Jump();
        isPounding = false;
    } else {
        // The press is remembered for GroundedStep. With a bufferJumpTime of 0.15 s, a press 0.1 s
        // before landing still has 0.05 s left and turns into a jump.
        bufferJumpCounter = bufferJumpTime;
    }
    if (inWindZone) EnterWindZone();
    canWallSlide = false;
}

// Launches away from the wall the player faces: facing right (1) with a wallJumpDirection of (5,
// 10) gives a velocity of (-5, 10). That runs against the facing, so justWallJumped holds FlipStep
// back for a moment.
void Player::WallJump() {
    AudioManager::instance()->PlaySFX(Sfx::Jump);
    canMove = false;
    justWallJumped = true;
    SetVelocity({wallJumpDirection.x * -facingDirection, wallJumpDirection.y});
    PlayDust();
    isPounding = false;
}

void Player::Landing() {
    AudioManager::instance()->PlaySFX(Sfx::Land);
    Vec2 feet = GetObject().Position();
    if (!landing.Empty())
        if (Object* effect = GetWorld().Instantiate(landing.path, feet, GetObject().Rotation()))
            GetWorld().Remove(*effect, EffectLifetime);
    // What follows belongs to a pound. Clearing the flag first also stops
    // CheckGroundPoundCollision from running on the next frame.
    if (!isPounding) return;
    isPounding = false;
    AudioManager::instance()->PlaySFX(Sfx::PoundLanding);
    bool large = ActiveUpgrade(ExtraLargePoundUpgrade) != nullptr;
    PlayerManager::instance()->ScreenShake(facingDirection, large ? Shake::ExtraLarge : Shake::Large);
    const TemplateRef& effect = large ? XlGroundPoundFX : groundPoundFX;
    if (!effect.Empty())
        if (Object* fx = GetWorld().Instantiate(effect.path, feet)) GetWorld().Remove(*fx, EffectLifetime);
    FreezePlayer();
}

// The facing is kept in three places: the sign used for directions, the flag FlipStep compares
// with the speed, and the mirrored drawing. They have to change together, or probes and attacks
// would point away from where the player looks.
void Player::Flip() {
    if (dustFxTimer < 0) {
        PlayDust();
        dustFxTimer = FlipDustInterval;
    }
    facingDirection = -facingDirection;
    facingRight = !facingRight;
    GetObject().SetMirrored(!GetObject().Mirrored());
}

void Player::PlayDust() {
    if (ParticleSystem* dust = dustFX.Get()) dust->Play();
}

// The speed is cleared once; after that Update returns early until the timer runs out. A new call
// during a freeze starts the time afresh.
void Player::FreezePlayer() {
    isFrozen = true;
    freezeTimer = freezDuration;
    SetVelocity({0, 0});
}

void Player::UnfreezePlayer() {
    isFrozen = false;
    // A player that ends the freeze against a wall is set back from it: facing right with a
    // distance of 0.2, it moves 0.2 to the left.
    if (isWallDetected)
        GetObject().SetPosition(GetObject().Position() - Vec2(wallPushBackDistance * facingDirection, 0));
}

void Player::EnterWindZone() {
    inWindZone = true;
    if (isGliding) {
        SetGravityScale(0);
        log::Info("inWindZone");
    }
}

void Player::ExitWindZone() {
    inWindZone = false;
    SetGravityScale(initalGravityScale);
    // A glide that goes on outside the wind sinks at once instead of keeping the wind's upward
    // speed.
    if (isGliding) SetVy(-glidingSpeed);
}

void Player::Push(float pushForce) { SetVy(pushForce); }

// The glide has to end here, since Move would otherwise overwrite the bounce with the gliding
// speed. The animator gets the same flag as for a stomp.
void Player::SetLandingOnTrampoline() {
    isPounding = false;
    isLandingOnEnemy = true;
    canMove = true;
    isGliding = false;
}

// Ends the weightless state that Start set up. Until canBeControlled is true, InputChecks leaves
// gravity and glide alone.
void Player::ReturnControl() {
    SetGravityScale(initalGravityScale);
    canBeControlled = true;
}

void Player::PlayPlayerSFX(int sfxToPlay) { AudioManager::instance()->PlaySFX(sfxToPlay); }

// Sinking ground carries the player from the moment it touches the ground's area until it leaves it.
void Player::OnAreaEntered(Collider& other) {
    if (!other.GetObject().Get<FallingGround>()) return;
    isOnFallingPlatform = true;
    attachedPlatform = other.AttachedBody();
    GetObject().SetParent(&other.GetObject(), true);
}

// A player that has moved on to ride something else stays on that.
void Player::OnAreaExited(Collider& other) {
    if (!other.GetObject().Get<FallingGround>()) return;
    if (GetObject().Parent() == &other.GetObject()) return DetachFromPlatform();
    isOnFallingPlatform = false;
    attachedPlatform.Reset();
}

// Clears the parent whatever it is, which is why OnAreaExited first checks that the player still
// hangs on the ground it leaves.
void Player::DetachFromPlatform() {
    isOnFallingPlatform = false;
    attachedPlatform.Reset();
    GetObject().SetParent(nullptr, true);
}

// ---------------------------------------------------------------------------------------------------------------
// Attacks and hits: the bite and the pound act on enemies and props, which arrive with them.

void Player::OnAttack() {
    // attackStarted stays set until EndBite, so a second press within timeToAttack does nothing. A
    // wall ahead or a freeze refuses the attack altogether.
    if (attackStarted || isFrozen || isWallDetected) return;
    if (Object* area = attackArea.Get()) area->SetActive(true);
    if (!isGrounded) {
        OnGroundPound();
        return;
    }
    bool fossil = !inJeep && ThrowFossil();
    attacking = attackStarted = isCrunch = true;
    timer = 0;
    AudioManager::instance()->PlaySFX(fossil ? Sfx::FossilBite : Sfx::Bite);
    // Looks for targets at once, so the press hits without waiting for the next Update. That
    // Update scans again, and `hitEnemies` keeps it from hitting the same colliders twice.
    CheckForEnemy();
    if (!inJeep) return;
    // The jeep's ram shows for a moment; its bite sound already played above, once.
    if (Object* fx = jeepAttackFX.Get()) {
        fx->SetActive(true);
        StartRoutine(HideJeepAttackFX());
    }
}

// The fossil flies straight ahead from where the dinosaur stands.
bool Player::ThrowFossil() {
    // Reports true only when a fossil was really spawned, because OnAttack picks the bite's sound
    // by the answer. The sign of the facing steers the flight: a bulletSpeed of 10 becomes -10 to
    // the left.
    if (!ActiveUpgrade(FossilUpgrade) || fossilFurryFX.Empty()) return false;
    Object* fossil =
        GetWorld().Instantiate(fossilFurryFX.path, GetObject().Position(), GetObject().Rotation());
    if (!fossil) return false;
    if (FossilFurry* flight = fossil->Get<FossilFurry>())
        flight->SetupSpeed(bulletSpeed * static_cast<float>(facingDirection), 0);
    return true;
}

// An upgrade counts when a child of that name exists and is switched on; an inactive child is
// treated like a missing one.
Object* Player::ActiveUpgrade(const char* upgradeName) const {
    Object* child = GetObject().Find(upgradeName);
    return child && child->ActiveSelf() ? child : nullptr;
}

Routine Player::HideJeepAttackFX() {
    co_await Seconds(JeepAttackFXTime);
    // The effect is looked up again after the wait, since it may have gone in the meantime.
    if (Object* fx = jeepAttackFX.Get()) fx->SetActive(false);
}

// The window closes on the frame that reaches the limit: with a timeToAttack of 0.25 s and frames
// of 0.1 s, that is the third one. Knocked and frozen frames do not count.
void Player::EndBiteWindow(float dt) {
    if (!attacking) return;
    timer += dt;
    if (timer >= timeToAttack) EndBite();
}

// Resets the whole bite together, since OnAttack tests attackStarted while the scan tests
// attacking. The hit list is emptied by the next CheckForEnemy that finds no bite running.
void Player::EndBite() {
    timer = 0;
    attacking = attackStarted = isCrunch = false;
    if (Object* area = attackArea.Get()) area->SetActive(false);
}

// Landing on enemies from above: every enemy in the box under the feet is hit in the same frame.
void Player::CheckForEnemyJump() {
    if (!canJumpOnEnemy || !(Velocity().y < 0 || isGliding)) return;
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    Vec2 size{enemyCheckJumpWidth, enemyCheckJumpHeight};
    for (Collider* collider : physics->OverlapBox(ProbeCentre(enemyCheckJump), size, 0)) {
        Enemy* enemy = collider->GetObject().Get<Enemy>();
        if (!enemy) continue;
        if (enemy->invincible) return;
        isLandingOnEnemy = true;
        // The test at the top lets a glider through whatever its speed, so a glide left on would
        // allow another stomp on the next frame, even on the way up.
        isGliding = false;
        Jump();
        enemy->Damage(jumpAttackValue, false);
        canBeKnocked = false;
        StartRoutine(RearmAfterStomp());
        PlayerManager::instance()->ScreenShake(-facingDirection, Shake::ExtraSmall);
    }
}

// Arms the player again after the short protection; a solid contact can do so earlier through
// OnContactBegin.
Routine Player::RearmAfterStomp() {
    co_await Seconds(StompProtection);
    canBeKnocked = true;
}

// Compares colliders, not enemies, so an object with two colliders in reach has an entry for each.
bool Player::AlreadyHit(const Collider& collider) const {
    for (const Ref<Collider>& hit : hitEnemies)
        if (hit.Get() == &collider) return true;
    return false;
}

// The bite: each collider in reach is hit at most once a bite; an enemy that is invincible when first
// touched is passed over and can still be hit later in the same bite.
void Player::CheckForEnemy() {
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    PlayerManager& manager = *PlayerManager::instance();
    for (Collider* collider : physics->OverlapCircle(ProbeCentre(enemyCheck), enemyCheckRadius)) {
        if (AlreadyHit(*collider)) continue;
        Object& object = collider->GetObject();
        if (object.tag == "Breakable") {
            if (attacking) {
                if (Breakable* prop = object.Get<Breakable>()) {
                    manager.ScreenShake(facingDirection, Shake::Small);
                    prop->DestroyObject();
                }
                hitEnemies.emplace_back(collider);
            }
        } else if (Enemy* enemy = object.Get<Enemy>()) {
            if (enemy->invincible) continue;
            if (attacking) {
                manager.ScreenShake(-facingDirection, Shake::Medium);
                enemy->Damage(crunchAttackValue, false);
                hitEnemies.emplace_back(collider);
                // The push follows the facing: to the left it is (-5, 2), away from the player and
                // slightly up.
                if (Body* body = object.Get<Body>())
                    body->AddImpulse({facingDirection * BiteImpulseX, BiteImpulseY});
            }
        }
        if (object.tag == "TalkTrigger" && attacking) {
            if (TurtleTalk* turtle = object.Get<TurtleTalk>()) {
                manager.ScreenShake(facingDirection, Shake::Small);
                turtle->ActivateTalk();
            }
            hitEnemies.emplace_back(collider);
        }
    }
    // Between bites the list is emptied, so the next bite can hit the same targets again.
    if (!attacking) hitEnemies.clear();
}

void Player::OnGroundPound() {
    if (isWallDetected && isWallSliding) {
        isPounding = false;
        return;
    }
    if (isGrounded) {
        isPounding = false;
        return;
    }
    if (isWallSliding) return;
    // Stopping first makes each pound start alike, whatever the speed before it. poundForce.y is
    // given as a positive number and turned downwards here: 20 becomes an impulse of -20.
    SetVelocity({0, 0});
    rb->AddImpulse({0, -poundForce.y});
    isPounding = true;
    canMove = false;
}

// Every enemy and prop in the circle under a pound is handled in the frame it is found.
void Player::CheckGroundPoundCollision() {
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    for (Collider* collider : physics->OverlapCircle(ProbeCentre(poundCheck), poundCheckRadius)) {
        Object& object = collider->GetObject();
        if (Enemy* enemy = object.Get<Enemy>()) {
            if (enemy->invincible) return;
            enemy->Damage(PoundDamage, false);
            // The hit throws the player back up and ends the pound, while the loop still goes on
            // to the other colliders already found.
            Jump();
            isPounding = false;
            enemy->PlayDeathFX();
            // No timer is started here; the next solid contact can arm the player again in
            // OnContactBegin.
            canBeKnocked = false;
        }
        // An object with both components is destroyed as a Destructible, and its Breakable is not
        // asked.
        if (Destructible* block = object.Get<Destructible>())
            block->DestroyObject();
        else if (Breakable* prop = object.Get<Breakable>())
            prop->DestroyObject();
    }
}

// A second boost replaces the first instead of adding to it: 5 s taken at 10 s and again at 12 s
// end after 17 s, not after 20 s.
void Player::ActivateSpeedBoost(float multiplier, float duration) {
    if (inJeep) return;
    speedMultipler = multiplier;
    isSpeedBoosted = true;
    currentSpeed = moveSpeed * multiplier;
    speedBoostEndtime = GetWorld().Time() + duration;
    if (anim) anim->speed = SpeedBoostAnimationSpeed;
}

void Player::ActivateJeepSpeedBoost(float duration) {
    if (!inJeep) return;
    isJeepSpeedBoosted = true;
    // The jeep's boost is a speed of its own, not a factor on jeepMoveSpeed.
    currentSpeed = jeepSpeedBoost;
    jeepSpeedBoostEndTime = GetWorld().Time() + duration;
    if (anim) anim->speed = JeepBoostAnimationSpeed;
}

// The check keeps a second touch from freezing the player again. The freeze holds it still for
// freezDuration while it climbs in, and the animator is told at once because its regular update
// comes before the freeze test of the next frame.
void Player::EnterJeep() {
    if (inJeep) return;
    inJeep = true;
    if (anim) anim->SetBool("inJeep", true);
    FreezePlayer();
    currentSpeed = jeepMoveSpeed;
    jumpforce = jeepJumpForce;
    if (Object* light = jeepLight.Get()) light->SetActive(true);
}

// A jeep boost still running keeps its end time, which fires later as usual.
void Player::ExitJeep() {
    if (!inJeep) return;
    inJeep = false;
    if (anim) anim->SetBool("inJeep", false);
    currentSpeed = moveSpeed;
    jumpforce = defaultJumpForce;
    if (Object* light = jeepLight.Get()) light->SetActive(false);
}

void Player::ActivateInvincibility(float multiplier) {
    canBeKnocked = false;
    isInvincible = true;
    // The factor changes no speed by itself: UpdateStatsForActiveLayer uses it only while a speed
    // boost runs. Taking a second pickup restarts the full duration.
    speedMultipler = multiplier;
    invinciblityStartTime = GetWorld().Time();
    if (Object* effect = invincibiltyEffect.Get()) effect->SetActive(true);
    if (anim) anim->speed = InvincibleAnimationSpeed;
}

// The end leaves the protection as it is: the next contact re-arms it.
void Player::DeactivateInvincibility() {
    isInvincible = false;
    speedMultipler = 1;
    if (Object* effect = invincibiltyEffect.Get()) effect->SetActive(false);
    if (anim) anim->speed = 1;
}

// Called from CollisionChecks and at the start of a solid contact. There is no hit list as there
// is for the bite, so an enemy that survives and stays in the circle is hit again by the next
// sweep.
void Player::InvincibilitySweep() {
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    PlayerManager& manager = *PlayerManager::instance();
    for (Collider* collider : physics->OverlapCircle(ProbeCentre(invincibleCheck), invincibleCheckRadius)) {
        Object& object = collider->GetObject();
        Enemy* enemy = object.Get<Enemy>();
        if (object.tag == "Enemy" && enemy) {
            manager.ScreenShake(facingDirection, Shake::Medium);
            enemy->Damage(InvincibleTouchDamage, false);
        } else if (Breakable* prop = object.Get<Breakable>(); prop && object.tag == "Breakable") {
            manager.ScreenShake(facingDirection, Shake::ExtraSmall);
            prop->DestroyObject();
        }
    }
}

// A probe that is not set falls back to the player's own position, so the checks still have a
// centre.
Vec2 Player::ProbeCentre(const Ref<Object>& probe) const {
    Object* at = probe.Get();
    return at ? at->Position() : GetObject().Position();
}

// An invincible player takes no hit at all, even when a stomp or the end of a protection window has armed
// `canBeKnocked` meanwhile.
void Player::KnockBack(const Object& damageTransform) {
    if (!canBeKnocked || isInvincible) return;
    PlayerManager::instance()->OnTakingDamage();
    AudioManager::instance()->PlaySFX(Sfx::Hurt);
    PlayerManager::instance()->ScreenShake(-facingDirection, Shake::Medium);
    isKnocked = true;
    canBeKnocked = false;
    float dx = GetObject().Position().x - damageTransform.Position().x;
    // Pushes away from the source: with the player at x 5 and the source at x 3, dx is 2 and the
    // push goes right. At equal x the factor is 0 and the player goes straight up.
    float d = dx > 0 ? 1.0f : dx < 0 ? -1.0f : 0.0f;
    // Update returns early while isKnocked is set, so Move cannot overwrite this velocity before
    // CancelKnockback.
    SetVelocity({d * knockbackDirection.x, knockbackDirection.y});
    // The three delays all count from the hit, not one after another: control, protection and
    // stomping each come back on their own.
    Invoke("CancelKnockback", knockbackTime);
    Invoke("AllowKnockback", knockbackProtectionTime);
    canJumpOnEnemy = false;
    Invoke("AllowEnemyJump", EnemyJumpLock);
    canMove = isJumpButtonHeld = isGliding = false;
    if (Object* magnet = ActiveUpgrade(FruitMagnetUpgrade))
        if (FruitFinder* finder = magnet->Get<FruitFinder>()) finder->Deactivate();
}

void Player::CancelKnockback() {
    isKnocked = false;
    canMove = true;
}

void Player::OnContactBegin(const Contact& contact) {
    // Areas do not count as contacts. Solid ones arm canBeKnocked again, which a pound and the end
    // of invincibility rely on, since neither starts a timer for it.
    if (contact.other->isTrigger) return;
    if (isInvincible)
        InvincibilitySweep();
    else
        canBeKnocked = true;
}

// ---------------------------------------------------------------------------------------------------------------

void Player::StopGlideSound() {
    // The manager may already be gone when a level is torn down. The sounds of all skins are
    // checked, because the skin may have changed since the glide began.
    auto* audio = AudioManager::instance().Get();
    if (!audio) return;
    for (int sound : glideSFXIndexes)
        if (audio->IsSFXPlaying(sound)) audio->StopSFX(sound);
}

// A removed or frozen player must not leave its glide looping for the rest of the level.
void Player::OnDisable() { StopGlideSound(); }
void Player::OnDestroy() { StopGlideSound(); }

// The body is fetched in Start. Without one the player reads as standing still, and writes to
// speed or gravity are dropped.
Vec2 Player::Velocity() const { return rb ? rb->Velocity() : Vec2(0, 0); }
void Player::SetVelocity(Vec2 v) {
    if (rb) rb->SetVelocity(v);
}
void Player::SetVy(float vy) { SetVelocity({Velocity().x, vy}); }
void Player::SetGravityScale(float scale) {
    if (rb) rb->SetGravityScale(scale);
}

// Shows the probes as the checks use them: rays turn green on a hit, circles turn red while their
// attack or state is live, and the stomp box is grey while stomping is locked.
void Player::DrawOutlines(DebugDraw& draw) const {
    Vec2 at = GetObject().Position();
    draw.Ray(at, {0, -1}, groundCheckDistance, isGrounded ? Colour{0, 1, 0, 1} : Colour{1, 0.3f, 0.3f, 1});
    draw.Ray(at, {static_cast<float>(facingDirection), 0}, wallCheckDistance,
             isWallDetected ? Colour{0, 1, 0, 1} : Colour{1, 0.3f, 0.3f, 1});
    const Colour probe{1, 0.8f, 0.2f, 1}, live{1, 0.2f, 0.2f, 1};
    draw.Box(ProbeCentre(enemyCheckJump), {enemyCheckJumpWidth, enemyCheckJumpHeight},
             canJumpOnEnemy ? probe : Colour{0.5f, 0.5f, 0.5f, 1});
    draw.Circle(ProbeCentre(enemyCheck), enemyCheckRadius, attacking ? live : probe);
    draw.Circle(ProbeCentre(poundCheck), poundCheckRadius, isPounding ? live : probe);
    draw.Circle(ProbeCentre(invincibleCheck), invincibleCheckRadius, isInvincible ? live : probe);
}

} // namespace ff
