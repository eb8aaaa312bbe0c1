/*
 * Gives the touching player its boost with a sound, then removes the pickup.
 */
#include "game/player/SpeedBoost.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/AudioManager.h"
#include "game/player/Player.h"

namespace ff {

namespace {
constexpr int SpeedBoostSound = 38;
} // namespace

void SpeedBoost::OnAreaEntered(Collider& other) {
    Object& toucher = other.GetObject();
    Player* player = toucher.Get<Player>();
    // Both the tag and the component must match. A pickup already on its way out is refused, so a
    // second contact cannot boost twice.
    if (toucher.tag != "Player" || !player || GetObject().IsBeingRemoved()) return;
    AudioManager::instance()->PlaySFX(SpeedBoostSound);
    player->ActivateSpeedBoost(speedMultipler, boostDuration);
    GetWorld().Remove(GetObject());
}

} // namespace ff
