/*
 * Ends a run when the current player enters. The handler has the player killed first, then passes
 * the timer and the level number to the HUD, saves the records and stops the spawners that Start
 * gathered.
 */
#include "game/checkpoints/EndPoint.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"
#include "game/spawners/TimeSpawner.h"

namespace ff {

void EndPoint::Start() {
    Object* canvas = GetWorld().FindByPath("Canvas");
    inGame_UI = canvas ? canvas->Get<InGame_UI>() : nullptr;
    if (!inGame_UI) log::Error("InGame_UI not found");
    for (TimeSpawner* spawner : GetWorld().FindAllByType<TimeSpawner>(true)) spawners.push_back(spawner);
}

bool EndPoint::IsFinishingPlayer(Object& entering) {
    if (!entering.Get<Player>() || entering.IsBeingRemoved()) return false;
    // Comparing addresses turns away a player object that is not, or no longer, the current one.
    return PlayerManager::instance()->currentPlayer.Get() == &entering;
}

void EndPoint::OnAreaEntered(Collider& other) {
    if (!IsFinishingPlayer(other.GetObject())) return;
    if (auto* animator = GetObject().Get<Animator>()) animator->SetTrigger("activate");
    AudioManager::instance()->PlaySFX(Sfx::Confirm);
    PlayerManager::instance()->KillPlayer();
    GameManager& game = *GameManager::instance();
    // The results come first, so that they show the best time this run is measured against and the fruits
    // before they are banked.
    ShowResults(game.timer, game.levelNumber);
    game.SaveBestTime();
    game.SaveCollectedFruits();
    // The list holds references because a spawner may be gone by the time the goal is reached;
    // such an entry reads as null and is skipped.
    for (const Ref<TimeSpawner>& spawner : spawners)
        if (TimeSpawner* alive = spawner.Get()) alive->StopSpawning();
}

void EndPoint::ShowResults(float completionTime, int levelIndex) {
    InGame_UI* hud = GetWorld().FindByType<InGame_UI>();
    // Without a HUD just the results are skipped: the caller still saves the records and stops the
    // spawners.
    if (!hud) {
        log::Error("InGame Not working");
        return;
    }
    hud->OnLevelFinished(completionTime, levelIndex);
}

} // namespace ff
