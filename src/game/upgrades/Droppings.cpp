#include "game/upgrades/Droppings.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/AudioManager.h"
#include "game/enemies/Enemy.h"

namespace ff {

namespace {
constexpr float BurstLifetime = 0.6f; // seconds from the first touch to the removal
} // namespace

void Droppings::SetupSpeed(float x, float y) {
    xSpeed = x;
    ySpeed = y;
}

// Taken when it is made: a dropping may touch something in the frame it appears, before its start-up.
void Droppings::Awake() {
    rb = GetObject().Get<Body>();
    animator = GetObject().Get<Animator>();
}

void Droppings::Update(float /*dt*/) {
    if (Body* body = rb.Get()) body->SetVelocity(isDestroyed ? Vec2(0, 0) : Vec2(xSpeed, ySpeed));
}

// Whatever it touches first ends the fall; later touches do nothing.
void Droppings::OnAreaEntered(Collider& other) {
    if (isDestroyed) return;
    if (Animator* anim = animator.Get()) anim->SetTrigger("BulletDestroy");
    isDestroyed = true;
    DestroyEnemies(other.GetObject());
    GetWorld().Remove(GetObject(), BurstLifetime);
}

void Droppings::DestroyEnemies(Object& touched) {
    if (touched.tag != "Enemy") return;
    if (Enemy* enemy = touched.Get<Enemy>()) enemy->Damage(EnemyDamage, false);
}

void Droppings::GroundAttackEvent() {
    Object* origin = smellOrigin.Get();
    Object& from = origin ? *origin : GetObject();
    GetWorld().Instantiate(smellPrefab.path, from.Position(), from.Rotation());
}

void Droppings::PlayBulletSFX(int sfxToPlay) { AudioManager::instance()->PlaySFX(sfxToPlay); }

} // namespace ff
