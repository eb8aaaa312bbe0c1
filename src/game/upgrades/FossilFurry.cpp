/*
 * Flies a thrown projectile and settles what each touch does to it. Start finds the components and
 * begins the arming delay, and Update drives the body from the stored speed. A touch then goes
 * from OnAreaEntered to HitStops, which acts on the other object and answers whether
 * DestroyProjectile should follow. The flags isActive and isDestroyed bound the time in which
 * touches count.
 */
#include "game/upgrades/FossilFurry.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/Enemy.h"
#include "game/environment/Breakable.h"
#include "game/environment/Destructible.h"
#include "game/environment/KillZone.h"
#include "game/traps/Trap.h"
#include "game/upgrades/FurryDestroy.h"

namespace ff {

namespace {
constexpr float ShatterLifetime = 1; // seconds from the end to the removal
} // namespace

// Only stores the speed; the next Update hands it to the body.
void FossilFurry::SetupSpeed(float x, float y) {
    xSpeed = x;
    ySpeed = y;
}

void FossilFurry::Start() {
    Object& self = GetObject();
    rb = self.Get<Body>();
    animator = self.Get<Animator>();
    Object* player = GetWorld().FindByTag("Player");
    Collider* own = self.Get<Collider>();
    Collider* theirs = player ? player->Get<Collider>() : nullptr;
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    // Needs both colliders and the physics system; if one is absent, the pair is left as it was.
    if (own && theirs && physics) physics->IgnoreContacts(*own, *theirs);
    Invoke("ActivateProjectile", activationDelay);
}

void FossilFurry::Update(float /*dt*/) {
    // Set anew each frame, so a push from elsewhere doesn't last, and an ended fossil is held
    // still.
    if (Body* body = rb.Get()) body->SetVelocity(isDestroyed ? Vec2(0, 0) : Vec2(xSpeed, ySpeed));
}

void FossilFurry::OnAreaEntered(Collider& other) {
    // A touch before arming is dropped, not kept for later.
    if (!isActive || isDestroyed) return;
    if (HitStops(other)) DestroyProjectile();
}

// The first test that matches decides. Crates break and the fossil flies on; anything not named is ignored.
bool FossilFurry::HitStops(Collider& other) {
    Object& object = other.GetObject();
    // Comes before the tag test: an object that only carries the Enemy tag stops the fossil
    // without being damaged.
    if (Enemy* enemy = object.Get<Enemy>()) {
        enemy->Damage(EnemyDamage, true);
        return true;
    }
    const std::string& tag = object.tag;
    // Also comes before Destructible, so a block tagged Ground or Platform stops the fossil and
    // isn't broken.
    if (tag == "Trap" || tag == "Platform" || tag == "Ground" || tag == "Enemy" ||
        object.Get<FurryDestroy>() || object.Get<Trap>() || object.Get<KillZone>())
        return true;
    if (Destructible* block = object.Get<Destructible>()) {
        block->DestroyObject();
        return true;
    }
    if (Breakable* prop = object.Get<Breakable>()) {
        prop->DestroyObject();
        return false;
    }
    if (Bullet* shot = object.Get<Bullet>()) {
        shot->DestroyObject(); // the enemy's shot is cancelled
        return true;
    }
    return false;
}

void FossilFurry::DestroyProjectile() {
    if (isDestroyed) return;
    isDestroyed = true;
    if (Body* body = rb.Get()) body->SetVelocity({0, 0});
    // The sound goes with the animation: without an animator the fossil ends silently.
    if (Animator* anim = animator.Get()) {
        AudioManager::instance()->PlaySFX(Sfx::FossilShatter);
        anim->SetTrigger("Destroy");
    }
    GetWorld().Remove(GetObject(), ShatterLifetime);
}

} // namespace ff
