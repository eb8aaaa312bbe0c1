/*
 * Breaks the brick on contact with a player, an enemy or the ground, knocking the player back
 * first. Each of these paths ends in PlayFXAndDestroy, which handles removal, shake, sound and
 * effect. Update keeps the range flag that decides whether shake and sound are played.
 */
#include "game/traps/FallingBrick.h"

#include "engine/base/debug_draw.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/Effects.h"
#include "game/common/RangeCheck.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerManager.h"
#include "game/enemies/Enemy.h"
#include "game/player/Player.h"

namespace ff {

void FallingBrick::Update(float /*dt*/) {
    playerInRange = AnyWithin(GetWorld(), GetObject().Position(), checkRadius, whatIsPlayer);
}

void FallingBrick::OnAreaEntered(Collider& other) {
    Object& touched = other.GetObject();
    if (Player* player = touched.Get<Player>()) {
        player->KnockBack(GetObject());
        PlayFXAndDestroy();
    } else if (touched.Get<Enemy>() || touched.tag == "Ground") {
        PlayFXAndDestroy();
    }
}

// A brick meeting the ground and the dinosaur in one frame breaks once.
void FallingBrick::PlayFXAndDestroy() {
    Object& self = GetObject();
    if (self.IsBeingRemoved()) return;
    // Comes before the effect test, so a brick without brickFX still goes, but with no shake or
    // sound.
    GetWorld().Remove(self);
    if (brickFX.Empty()) return;
    if (playerInRange) {
        PlayerManager::instance()->ScreenShake(-facingDirection, PlayerManager::ShakeSize::ExtraExtraSmall);
        AudioManager::instance()->PlaySFX(Sfx::BrickBreak);
    }
    // Outside the range test, so the effect also appears when the player is far away.
    SpawnEffect(GetWorld(), brickFX.path, self.Position(), self.Rotation(), fxDuration);
}

void FallingBrick::DrawOutlines(DebugDraw& draw) const {
    draw.Circle(GetObject().Position(), checkRadius, Colour{1, 0, 0, 1});
}

} // namespace ff
