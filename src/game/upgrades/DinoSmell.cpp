/*
 * Turns physics callbacks into damage and removals. Two paths run side by side: a solid contact
 * searches a box for enemies, while an area overlap clears another cloud, but only after the
 * delayed call from Start has set canCheckOverlap.
 */
#include "game/upgrades/DinoSmell.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/enemies/Enemy.h"

namespace ff {

namespace {
constexpr float ArmDelay = 0.1f; // seconds before it clears other clouds
constexpr float LingerTime = 8;  // seconds a cloud stays after a touch that hurt nobody
constexpr const char* CloudTag = "DinoSmell";
} // namespace

void DinoSmell::Awake() {
    rb = GetObject().Get<Body>();
    animator = GetObject().Get<Animator>();
    if (!rb) log::Error("smell cloud '{}' is missing its rigid body", GetObject().Path());
}

// The call is made by name, the one registered in Describe, so a rename has to change both.
void DinoSmell::Start() { Invoke("EnableCollisionCheck", ArmDelay); }

void DinoSmell::OnAreaEntered(Collider& other) {
    if (!canCheckOverlap || other.GetObject().tag != CloudTag) return;
    // The tag also fits this cloud's own object, which must not remove itself here.
    if (&other.GetObject() != &GetObject()) GetWorld().Remove(other.GetObject());
}

void DinoSmell::OnContactBegin(const Contact& /*contact*/) { DestroyEnemies(); }

void DinoSmell::DestroyEnemies() {
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    bool hurtOne = false;
    // The mask is inverted: ignoring bits 0 and 2 searches every layer except those two.
    if (physics)
        for (Collider* collider :
             physics->OverlapBox(BoxCentre(), enemyCheckBoxSize, 0, {~whatToIgnore.bits}))
            if (Enemy* enemy = collider->GetObject().Get<Enemy>()) {
                enemy->Damage(EnemyDamage, false);
                // Counts an enemy found in the box, whatever Damage made of the hit.
                hurtOne = true;
            }
    // The removal waits for the end of the frame, so the sound and the trigger below still run.
    if (hurtOne) GetWorld().Remove(GetObject());
    AudioManager::instance()->PlaySFX(Sfx::SmellHit);
    if (Animator* anim = animator.Get()) anim->SetTrigger("BulletDestroy");
    GetWorld().Remove(GetObject(), LingerTime);
}

void DinoSmell::PlayEggSFX() { AudioManager::instance()->PlaySFX(Sfx::SmellEgg); }

// Shared by the damage query and the outline, so the box drawn is the box searched.
Vec2 DinoSmell::BoxCentre() const {
    const Object* centre = enemyCheck.Get();
    return centre ? centre->Position() : GetObject().Position();
}

void DinoSmell::DrawOutlines(DebugDraw& draw) const {
    draw.Box(BoxCentre(), enemyCheckBoxSize, {0.6f, 1, 0.3f, 1});
}

} // namespace ff
