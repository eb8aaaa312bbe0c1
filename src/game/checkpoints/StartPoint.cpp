/*
 * Resets the run's state when the level starts, then lets the player's entry set the flag that
 * starts the timer. The flag and the one-time animation are handled separately, so an entry that
 * plays no animation still starts the run.
 */
#include "game/checkpoints/StartPoint.h"

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"

namespace ff {

void StartPoint::Start() {
    PlayerManager& players = *PlayerManager::instance();
    players.InitializeHealth();
    // Set before the respawn below, which has to find this level's starting point in place.
    players.respawnPoint = respPoint;
    players.RespawnPlayer();
    players.fruits = 0;
    GameManager::instance()->timer = 0;
    GameManager::instance()->startTime = false;
    AudioManager::instance()->PlayBGM(bgmToPlay);
    if (auto* camera = GetWorld().FindSystem<CameraRig>()) camera->Snap();
}

void StartPoint::OnAreaEntered(Collider& other) {
    if (!other.GetObject().Get<Player>()) return;
    if (!GameManager::instance()->startTime) GameManager::instance()->startTime = true;
    if (hasPlayedAnimation) return;
    // With this object at x = 5, a player entering at 4 plays the animation; one at 6 leaves it
    // for a later entry.
    if (other.GetObject().Position().x < GetObject().Position().x) {
        if (auto* animator = GetObject().Get<Animator>()) animator->SetTrigger("touch");
        hasPlayedAnimation = true;
    }
}

} // namespace ff
