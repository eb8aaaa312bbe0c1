/*
 * Update casts the downward ray, then starts the attack clip if the dinosaur is in sight and the
 * wait has run out; the clip's event fires the arrow. The hit is kept in `playerDetection`, which
 * DrawOutlines also reads to end its line at what the ray met.
 */
#include "game/enemies/Trap_ArrowLauncherDown.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/common/Shots.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"

namespace ff {

namespace {
constexpr float ShotLifetime = 6;    // seconds
constexpr float SightDistance = 100; // units below it
} // namespace

// One ray straight down in place of the walkers' four.
void Trap_ArrowLauncherDown::CollisionChecks() {
    Object* from = groundCheck.Get();
    // `whatToIgnore` names the layers to skip, so its bits are inverted: with only bit 2 set, the
    // ray tests every layer but that one.
    playerDetection =
        GetWorld().FindSystem<PhysicsWorld>()->Raycast(from ? from->Position() : GetObject().Position(),
                                                       {0, -1}, SightDistance, LayerMask{~whatToIgnore.bits});
}

// Active or not: it watches from the start.
void Trap_ArrowLauncherDown::Update(float dt) {
    // Cast even during the wait, so the stored hit stays current.
    CollisionChecks();
    idleTimeCounter -= dt;
    if (!PlayerInSight() || idleTimeCounter >= 0) return;
    idleTimeCounter = idleTime;
    if (anim) anim->SetTrigger("attack");
}

void Trap_ArrowLauncherDown::AttackEvent() {
    Object* origin = bulletOrigin.Get();
    if (!origin) return;
    // `bulletSpeed` is a positive figure for a downward shot: 12 gives a velocity of {0, -12}.
    FireBullet(GetWorld(), bulletPrefab, *origin, {0, -bulletSpeed}, ShotLifetime);
    if (auto* audio = AudioManager::instance().Get()) audio->PlaySFX(Sfx::ArrowFire);
}

void Trap_ArrowLauncherDown::DrawOutlines(DebugDraw& draw) const {
    Object* from = groundCheck.Get();
    draw.Ray(from ? from->Position() : GetObject().Position(), {0, -1},
             playerDetection ? playerDetection.distance : SightDistance,
             PlayerInSight() ? Colour{1, 0.3f, 0.3f, 1} : Colour{1, 1, 1, 0.4f});
}

} // namespace ff
