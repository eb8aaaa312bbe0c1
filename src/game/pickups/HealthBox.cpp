/*
 * Breaks the box once: sound, hearts, removal, then the burst. A box without a heart drop still
 * breaks, with a warning.
 */
#include "game/pickups/HealthBox.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/Effects.h"
#include "game/core/AudioManager.h"
#include "game/pickups/Health_DropController.h"

namespace ff {

void HealthBox::DestroyObject() {
    Object& self = GetObject();
    if (self.IsBeingRemoved()) return; // already broken this frame
    PlayBreakableSFX(sfxToPlay);
    if (auto* drop = self.Get<Health_DropController>())
        drop->DropFruits();
    else
        log::Warning("Health box '{}' has no heart drop; it breaks empty.", self.Path());
    // The next line still reads self, so this relies on the removal not destroying the object at
    // once.
    GetWorld().Remove(self);
    SpawnEffect(GetWorld(), breakableFX.path, self.Position(), self.Rotation(), fxDuration);
}

void HealthBox::PlayBreakableSFX(int sfx) { AudioManager::instance()->PlaySFX(sfx); }

} // namespace ff
