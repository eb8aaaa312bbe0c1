/*
 * Runs a blob of water from its launch to its burst. Each frame refreshes the range flag that the
 * sound operation reads, while a contact goes through the base damage step first and then, for the
 * player or the ground, splashes and removes the blob.
 */
#include "game/traps/Trap_WaterBlastBullet.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/Effects.h"
#include "game/common/RangeCheck.h"
#include "game/core/AudioManager.h"

namespace ff {

void Trap_WaterBlastBullet::Start() {
    anim = GetObject().Get<Animator>();
    body = GetObject().Get<Body>();
}

void Trap_WaterBlastBullet::Update(float /*dt*/) { CheckPlayerInRange(); }

void Trap_WaterBlastBullet::CheckPlayerInRange() {
    playerInRange = AnyWithin(GetWorld(), GetObject().Position(), checkRadius, whatIsPlayer);
}

void Trap_WaterBlastBullet::PlayWaterBalstSFX(int sfxToPlay) {
    if (playerInRange) AudioManager::instance()->PlaySFX(sfxToPlay);
}

void Trap_WaterBlastBullet::OnDamageAreaEntered(Collider& other) {
    if (burst) return;
    // The base step runs before the tag test, so it also gets contacts that do not burst the blob.
    Damage::OnDamageAreaEntered(other);
    const std::string& tag = other.GetObject().tag;
    if (tag != "Player" && tag != "Ground") return;
    // Set before the removal, so a further contact returns at the top and cannot splash twice.
    burst = true;
    SpawnSplashFX();
    GetWorld().Remove(GetObject());
}

void Trap_WaterBlastBullet::SpawnSplashFX() {
    Object* point = splashFXSpawnPoint.Get();
    if (splashFX.Empty() || !point) return;
    SpawnEffect(GetWorld(), splashFX.path, point->Position(), point->Rotation(), splashFXDuration);
}

void Trap_WaterBlastBullet::DrawOutlines(DebugDraw& draw) const {
    draw.Circle(GetObject().Position(), checkRadius, Colour{1, 0, 0, 1});
}

} // namespace ff
