#include "game/enemies/Bullet_Bomb.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/core/AudioManager.h"

namespace ff {

namespace {
constexpr float RemovalAfterContact = 0.6f; // seconds its burst clip has
} // namespace

void Bullet_Bomb::Start() { CacheParts(); }

// A bomb may meet something before its start-up, in the frame it was made.
void Bullet_Bomb::CacheParts() {
    if (!rb) rb = GetObject().Get<Body>();
    if (!animator) animator = GetObject().Get<Animator>();
}

// Set every frame, so gravity never bends its path.
void Bullet_Bomb::Update(float /*dt*/) {
    if (Body* body = rb.Get()) body->SetVelocity(isDestroyed ? Vec2{0, 0} : Vec2{xSpeed, ySpeed});
}

void Bullet_Bomb::SetupSpeed(float x, float y) {
    xSpeed = x;
    ySpeed = y;
}

void Bullet_Bomb::PlayBulletSFX(int sfxToPlay) {
    if (auto* audio = AudioManager::instance().Get()) audio->PlaySFX(sfxToPlay);
}

void Bullet_Bomb::GroundAttackEvent() {
    Object* origin = bombOrigin.Get();
    if (bombPrefab.Empty() || !origin) return;
    GetWorld().Instantiate(bombPrefab.path, origin->Position(), origin->Rotation());
}

// Only the first contact counts, whatever it was.
void Bullet_Bomb::OnDamageAreaEntered(Collider& other) {
    if (isDestroyed) return;
    CacheParts();
    Damage::OnDamageAreaEntered(other);
    if (Animator* anim = animator.Get()) anim->SetTrigger("BulletDestroy");
    isDestroyed = true;
    if (Body* body = rb.Get()) body->SetVelocity({0, 0});
    GetWorld().Remove(GetObject(), RemovalAfterContact);
}

} // namespace ff
