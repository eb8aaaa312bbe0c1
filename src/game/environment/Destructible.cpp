/*
 * Plays the sound, spawns the burst and removes the block. No broken flag is kept, so a repeated
 * call runs all three again.
 */
#include "game/environment/Destructible.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/Effects.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"

namespace ff {

void Destructible::DestroyObject() {
    Object& self = GetObject();
    AudioManager::instance()->PlaySFX(Sfx::DestructibleBroken);
    SpawnEffect(GetWorld(), destructibleFX.path, self.Position(), self.Rotation(), fxDuration);
    GetWorld().Remove(self);
}

} // namespace ff
