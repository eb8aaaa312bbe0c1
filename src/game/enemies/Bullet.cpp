#include "game/enemies/Bullet.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/AudioManager.h"

namespace ff {

namespace {
constexpr float RemovalAfterContact = 1.5f; // seconds its destroy clip has
} // namespace

void Bullet::Start() { CacheParts(); }

// A shot may meet something before its start-up, in the frame it was made.
void Bullet::CacheParts() {
    if (!rb) rb = GetObject().Get<Body>();
    if (!animator) animator = GetObject().Get<Animator>();
}

// Set every frame, so gravity never bends its path.
void Bullet::Update(float /*dt*/) {
    if (Body* body = rb.Get()) body->SetVelocity(isDestroyed ? Vec2{0, 0} : Vec2{xSpeed, ySpeed});
}

void Bullet::SetupSpeed(float x, float y) {
    xSpeed = x;
    ySpeed = y;
}

void Bullet::DestroyObject() { GetWorld().Remove(GetObject()); }

void Bullet::PlayBulletSFX(int sfxToPlay) {
    if (auto* audio = AudioManager::instance().Get()) audio->PlaySFX(sfxToPlay);
}

// Only the first contact counts, whatever it was.
void Bullet::OnDamageAreaEntered(Collider& other) {
    if (isDestroyed) return;
    CacheParts();
    Damage::OnDamageAreaEntered(other);
    bool onPlayer = other.GetObject().tag == "Player" && usePlayerDestroyAnimation;
    if (Animator* anim = animator.Get()) anim->SetTrigger(onPlayer ? playerDestroyTrigger : "BulletDestroy");
    isDestroyed = true;
    if (Body* body = rb.Get()) body->SetVelocity({0, 0});
    GetWorld().Remove(GetObject(), RemovalAfterContact);
}

} // namespace ff
