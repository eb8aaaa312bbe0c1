/*
 * Moves a lobbed shot, keeps it turned along its flight and ends it at its first contact. Launch
 * sets the velocity, physics bends the path, and Update turns the object to match and refreshes
 * the range flag that PlayBulletSFX reads. Contact goes through the Damage base first, then picks
 * a destroy trigger and schedules the removal.
 */
#include "game/enemies/ArcBullet.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/RangeCheck.h"
#include "game/core/AudioManager.h"

#include <cmath>
#include <numbers>

namespace ff {

namespace {
constexpr float RemovalAfterContact = 3; // seconds its destroy clip has
constexpr float Degrees = 180 / std::numbers::pi_v<float>;

float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * Degrees; }
} // namespace

void ArcBullet::Start() {
    CacheParts();
    if (Body* body = rb.Get()) body->SetGravityScale(1);
}

// A shooter launches it before its start-up, and it may meet something before it too.
void ArcBullet::CacheParts() {
    if (!rb) rb = GetObject().Get<Body>();
    if (!animator) animator = GetObject().Get<Animator>();
}

void ArcBullet::Launch(float direction) {
    CacheParts();
    Body* body = rb.Get();
    if (!body) return;
    Vec2 velocity{speed * direction, arcForce};
    body->SetVelocity(velocity);
    // Turned here as well, so it points the right way before its first Update: speed 5, arcForce 8
    // and direction -1 give (-5, 8), about 122 degrees.
    GetObject().SetLocalRotation(AngleOf(velocity));
}

void ArcBullet::Update(float /*dt*/) {
    playerInRange = AnyWithin(GetWorld(), GetObject().Position(), checkRadius, whatIsPlayer);
    FaceVelocity();
}

// Nose first along its flight; a stopped shot faces along +x.
void ArcBullet::FaceVelocity() {
    if (Body* body = rb.Get()) GetObject().SetLocalRotation(AngleOf(body->Velocity()));
}

void ArcBullet::PlayBulletSFX(int sfxToPlay) {
    // The flag dates from the last Update and starts false, so a sound asked for before the first
    // Update is not played.
    if (!playerInRange) return;
    if (auto* audio = AudioManager::instance().Get()) audio->PlaySFX(sfxToPlay);
}

// Only the first contact counts, whatever it was.
void ArcBullet::OnDamageAreaEntered(Collider& other) {
    if (isDestroyed) return;
    CacheParts();
    Damage::OnDamageAreaEntered(other);
    Animator* anim = animator.Get();
    // This branch leaves velocity and gravity alone, so the shot keeps flying. A player hit with
    // the option off takes the stopping branch, like other contacts.
    if (other.GetObject().tag == "Player" && usePlayerDestroyAnimation) {
        if (anim) anim->SetTrigger(playerDestroyTrigger);
    } else {
        if (Body* body = rb.Get()) {
            body->SetGravityScale(0);
            body->SetVelocity({0, 0});
        }
        if (anim) anim->SetTrigger("BulletDestroy");
    }
    isDestroyed = true;
    GetWorld().Remove(GetObject(), RemovalAfterContact);
}

void ArcBullet::DrawOutlines(DebugDraw& draw) const {
    draw.Circle(GetObject().Position(), checkRadius,
                playerInRange ? Colour{0, 1, 0, 1} : Colour{1, 1, 1, 0.4f});
}

} // namespace ff
