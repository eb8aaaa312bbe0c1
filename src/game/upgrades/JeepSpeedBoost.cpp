/*
 * A touch by a player in the jeep plays a sound, starts the boost on that player and removes the
 * pickup.
 */
#include "game/upgrades/JeepSpeedBoost.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/player/Player.h"

namespace ff {

void JeepSpeedBoost::OnAreaEntered(Collider& other) {
    Object& toucher = other.GetObject();
    Player* player = toucher.Get<Player>();
    // IsBeingRemoved covers a second touch before the removal is done, which would start the boost
    // again.
    if (toucher.tag != "Player" || !player || !player->inJeep || GetObject().IsBeingRemoved()) return;
    AudioManager::instance()->PlaySFX(Sfx::JeepBoost);
    player->ActivateJeepSpeedBoost(boostDuration);
    GetWorld().Remove(GetObject());
}

} // namespace ff
