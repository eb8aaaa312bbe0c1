#pragma once

// A flying enemy's test scene with the player ready at its start, and what the fliers' tests share: finding
// the enemy, hitting it the player's ways, and losing the player and getting it back.
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/PlayerManager.h"
#include "game/enemies/Enemy.h"
#include "game/player/Player.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <map>
#include <stdexcept>
#include <string>

namespace ff::test {

constexpr int Seconds(float seconds) { return static_cast<int>(seconds * 60 + 0.5f); }

template <typename Kind> struct FlierArena {
    explicit FlierArena(const std::string& scene, std::map<std::string, std::string> files = {})
        : game(1, std::move(files)) {
        game.Load(scene);
        game.WaitUntilReady();
        Kind* found = game.world.FindByType<Kind>();
        if (!found) throw std::logic_error("no enemy in " + scene);
        enemyObject = &found->GetObject();
        if (game.StepUntil([&] { return Alive() && kind().IsActive(); }, 150) < 0)
            throw std::logic_error("the enemy never woke");
    }
    LogCapture logs;
    GameWorld game;
    Ref<Object> enemyObject;

    bool Alive() const { return static_cast<bool>(enemyObject); }
    Kind& kind() const { return *enemyObject->Get<Kind>(); }
    Enemy& enemy() const { return kind(); }
    Vec2 Position() const { return enemyObject->Position(); }
    Vec2 Velocity() const { return enemyObject->Get<Body>()->Velocity(); }
    Player& player() const { return game.PlayerComponent(); }
    int health() const { return PlayerManager::instance()->Health(); }

    /// Drops the player onto the enemy from just above it, falling fast: a stomp.
    void Stomp(float above = 1.6f) {
        Vec2 at = Position();
        game.PlayerObject()->SetPosition({at.x, at.y + above});
        game.PlayerBody().SetVelocity({0, -12});
    }
    /// Puts the player (in the air, at rest) where the enemy is, so that its touch hurts.
    void PlayerInto() {
        game.PlayerObject()->SetPosition(Position());
        game.PlayerBody().SetVelocity({0, 0});
    }
    /// The player falls out of the level and comes back at the respawn point, ready.
    void LoseAndRespawnPlayer() {
        Ref<Object> first = game.PlayerObject();
        PlayerManager::instance()->OnFalling();
        if (game.StepUntil([&] { return game.PlayerObject() && !first.Get(); }, Seconds(3)) < 0)
            throw std::logic_error("the player never came back");
        game.WaitUntilReady();
    }
    std::string FirstError() const { return logs.errors.empty() ? "" : logs.errors.front(); }
};

} // namespace ff::test
