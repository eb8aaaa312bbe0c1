/*
 * DestroyObject does all the breaking in one call, then either removes the object or switches it
 * off and schedules RespawnObject. `isBreakable` guards the whole sequence and, despite its name,
 * is true once the prop is broken.
 */
#include "game/environment/Breakable.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/Effects.h"
#include "game/core/AudioManager.h"
#include "game/pickups/Enemy_DropController.h"
#include "game/pickups/GenericDropController.h"

namespace ff {

void Breakable::Start() {
    initialPosition = GetObject().Position();
    initialRotation = GetObject().LocalRotation();
}

void Breakable::DestroyObject() {
    if (isBreakable) return;
    // Set before the loot and effects, so another call in the meantime returns at once.
    isBreakable = true;
    Object& self = GetObject();
    PlayBreakableSFX(sfxToPlay);
    if (auto* drops = self.Get<GenericDropController>()) drops->DropItems();
    if (auto* fruit = self.Get<Enemy_DropController>())
        fruit->DropFruits();
    else
        log::Warning("No Enemy_DropController attached to this object!");
    // Placed while the prop still stands where it broke.
    SpawnEffect(GetWorld(), breakableFX.path, self.Position(), self.Rotation(), fxDuration);
    if (!canRespawn) {
        GetWorld().Remove(self);
        return;
    }
    self.SetActive(false);
    Invoke("RespawnObject", respawnTime); // delayed calls reach inactive objects
}

void Breakable::PlayBreakableSFX(int sfx) { AudioManager::instance()->PlaySFX(sfx); }

void Breakable::RespawnObject() {
    Object& self = GetObject();
    // Put back before it is switched on, so it reappears at its starting place.
    self.SetPosition(initialPosition);
    self.SetLocalRotation(initialRotation);
    isBreakable = false;
    self.SetActive(true);
}

} // namespace ff
