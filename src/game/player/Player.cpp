#include "game/player/Player.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/base/log.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerManager.h"

namespace ff {

namespace {
constexpr float FlipLockTime = 0.2f;     // seconds the facing holds after a wall jump
constexpr float FlipDustInterval = 0.7f; // seconds between two flips' dust
constexpr float EffectLifetime = 0.7f;
constexpr float EnemyJumpLock = 0.2f;
using Shake = PlayerManager::ShakeSize;
} // namespace

void Player::Describe(Schema<Player>& schema) {
    schema.Field("layerStats", &Player::layerStats)
        .Field("dustFX", &Player::dustFX)
        .Field("landing", &Player::landing)
        .Field("groundPoundFX", &Player::groundPoundFX)
        .Field("XlGroundPoundFX", &Player::XlGroundPoundFX)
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
    attackArea = GetObject().Child(0);
    currentSpeed = moveSpeed;
    rb = GetObject().Get<Body>();
    anim = GetObject().Get<Animator>();
    UpdateStatsForActiveLayer();
    currentSpeed = moveSpeed;
    defaultJumpForce = jumpforce;
    initalGravityScale = rb->GravityScale();
    SetGravityScale(0); // the appearing clip gives control, and gravity, back
}

void Player::Update(float dt) {
    AnimationControllers();
    if (isKnocked) return;
    FlipStep(dt);
    CollisionChecks();
    InputChecks();
    UpdateStatsForActiveLayer();
    if (justWallJumped && (flipDelayTimer += dt) > FlipLockTime) {
        justWallJumped = false;
        flipDelayTimer = 0;
    }
    if (hInputEnabled)
        canMove = true;
    else
        hInput = 0;
    bufferJumpCounter -= dt;
    cayoteJumpCounter -= dt;
    if (Velocity().y < -maxfallSpeed && !isPounding) SetVy(-maxfallSpeed);
    if (isFrozen) {
        freezeTimer -= dt;
        if (freezeTimer <= 0) UnfreezePlayer();
        return;
    }
    isLandingOnEnemy = false;
    if (isPounding) canMove = false;
    if (isGrounded)
        GroundedStep();
    else
        AirborneStep();
    HandleGlide();
    Move();
}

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

void Player::FlipStep(float dt) {
    if (justWallJumped || inJeep) return;
    dustFxTimer -= dt;
    float vx = Velocity().x;
    if ((facingRight && vx < 0) || (!facingRight && vx > 0)) Flip();
}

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
        canWallSlide = isGrounded ? false : vy < 0;
        isOnFallingPlatform = vy < 0 && attachedPlatform;
    }
}

void Player::InputChecks() {
    if (!canBeControlled || isWallSliding) return;
    SetGravityScale(0);
    if (!isGliding || isGrounded) {
        isGliding = false;
        return;
    }
    SetVy(inWindZone ? glidingSpeedInWind : -glidingSpeed);
}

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
    if (!inJeep) currentSpeed = moveSpeed;
}

void Player::GroundedStep() {
    isGliding = false;
    canMove = true;
    isJumpButtonHeld = false;
    if (bufferJumpCounter > 0) {
        Jump();
        bufferJumpCounter = -1;
    }
    if (readyToLand) {
        Landing();
        readyToLand = false;
    }
    cayoteJumpCounter = cayoteJumpTime;
}

void Player::AirborneStep() {
    if (cayoteJumpCounter > 0 && isJumpButtonHeld) {
        Jump();
        cayoteJumpCounter = -1;
    }
    readyToLand = true;
    if (canWallSlide && !isPounding && !isGliding) {
        isWallSliding = true;
        SetVy(isOnFallingPlatform ? -fallingPlatformSlideSpeed : -normalWallSlideSpeed);
    } else {
        isWallSliding = false;
    }
    if (isOnFallingPlatform) canWallSlide = true;
    HandleMoblileInput();
}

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
    int skin = PlayerManager::instance()->choosenSkinId;
    if (skin < 0 || skin >= static_cast<int>(glideSFXIndexes.size())) return;
    AudioManager& audio = *AudioManager::instance();
    int sound = glideSFXIndexes[skin];
    if (holds && !audio.IsSFXPlaying(sound)) audio.PlaySFX(sound);
    if (!holds && audio.IsSFXPlaying(sound)) audio.StopSFX(sound);
}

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
        if (anim) anim->SetFloat("yVelocity", jumpforce);
    }
    if (isGrounded) PlayDust();
}

void Player::OnJump() {
    if (isPounding) {
        isPounding = false;
        canMove = true;
        return;
    }
    if (isWallSliding) {
        DetachFromPlatform();
        WallJump();
        isPounding = false;
    }
    if (isGrounded) {
        Jump();
        isPounding = false;
    } else {
        bufferJumpCounter = bufferJumpTime;
    }
    if (inWindZone) EnterWindZone();
    canWallSlide = false;
}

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
    if (!isPounding) return;
    isPounding = false;
    AudioManager::instance()->PlaySFX(Sfx::PoundLanding);
    Object* extraLarge = GetObject().Find("XlGroundPound");
    bool large = extraLarge && extraLarge->ActiveSelf();
    PlayerManager::instance()->ScreenShake(facingDirection, large ? Shake::ExtraLarge : Shake::Large);
    const TemplateRef& effect = large ? XlGroundPoundFX : groundPoundFX;
    if (!effect.Empty())
        if (Object* fx = GetWorld().Instantiate(effect.path, feet)) GetWorld().Remove(*fx, EffectLifetime);
    FreezePlayer();
}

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

void Player::FreezePlayer() {
    isFrozen = true;
    freezeTimer = freezDuration;
    SetVelocity({0, 0});
}

void Player::UnfreezePlayer() {
    isFrozen = false;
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
    if (isGliding) SetVy(-glidingSpeed);
}

void Player::Push(float pushForce) { SetVy(pushForce); }

void Player::SetLandingOnTrampoline() {
    isPounding = false;
    isLandingOnEnemy = true;
    canMove = true;
    isGliding = false;
}

void Player::ReturnControl() {
    SetGravityScale(initalGravityScale);
    canBeControlled = true;
}

void Player::PlayPlayerSFX(int sfxToPlay) { AudioManager::instance()->PlaySFX(sfxToPlay); }

void Player::DetachFromPlatform() {
    isOnFallingPlatform = false;
    attachedPlatform.Reset();
    GetObject().SetParent(nullptr, true);
}

// ---------------------------------------------------------------------------------------------------------------
// Attacks and hits: the bite and the pound act on enemies and props, which arrive with them.

void Player::OnAttack() {
    if (!isGrounded && !isFrozen && !isWallDetected) OnGroundPound();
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
    SetVelocity({0, 0});
    rb->AddImpulse({0, -poundForce.y});
    isPounding = true;
    canMove = false;
}

void Player::KnockBack(const Object& damageTransform) {
    if (!canBeKnocked) return;
    PlayerManager::instance()->OnTakingDamage();
    AudioManager::instance()->PlaySFX(Sfx::Hurt);
    PlayerManager::instance()->ScreenShake(-facingDirection, Shake::Medium);
    isKnocked = true;
    canBeKnocked = false;
    float dx = GetObject().Position().x - damageTransform.Position().x;
    float d = dx > 0 ? 1.0f : dx < 0 ? -1.0f : 0.0f;
    SetVelocity({d * knockbackDirection.x, knockbackDirection.y});
    Invoke("CancelKnockback", knockbackTime);
    Invoke("AllowKnockback", knockbackProtectionTime);
    canJumpOnEnemy = false;
    Invoke("AllowEnemyJump", EnemyJumpLock);
    canMove = isJumpButtonHeld = isGliding = false;
}

void Player::CancelKnockback() {
    isKnocked = false;
    canMove = true;
}

void Player::OnContactBegin(const Contact& contact) {
    if (!contact.other->isTrigger) canBeKnocked = true;
}

// ---------------------------------------------------------------------------------------------------------------

void Player::StopGlideSound() {
    auto* audio = AudioManager::instance().Get();
    if (!audio) return;
    for (int sound : glideSFXIndexes)
        if (audio->IsSFXPlaying(sound)) audio->StopSFX(sound);
}

// A removed or frozen player must not leave its glide looping for the rest of the level.
void Player::OnDisable() { StopGlideSound(); }
void Player::OnDestroy() { StopGlideSound(); }

Vec2 Player::Velocity() const { return rb ? rb->Velocity() : Vec2(0, 0); }
void Player::SetVelocity(Vec2 v) {
    if (rb) rb->SetVelocity(v);
}
void Player::SetVy(float vy) { SetVelocity({Velocity().x, vy}); }
void Player::SetGravityScale(float scale) {
    if (rb) rb->SetGravityScale(scale);
}

void Player::DrawOutlines(DebugDraw& draw) const {
    Vec2 at = GetObject().Position();
    draw.Ray(at, {0, -1}, groundCheckDistance, isGrounded ? Colour{0, 1, 0, 1} : Colour{1, 0.3f, 0.3f, 1});
    draw.Ray(at, {static_cast<float>(facingDirection), 0}, wallCheckDistance,
             isWallDetected ? Colour{0, 1, 0, 1} : Colour{1, 0.3f, 0.3f, 1});
}

} // namespace ff
