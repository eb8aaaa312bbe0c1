#pragma once

// The walkers' ground with the player ready at its start and one enemy made from its real template.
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

constexpr float FastestFall = 22; // the player's largest fall speed
constexpr float WallX = 40;       // the wall's near face in walkers.yaml
constexpr float LedgeX = 110;     // where the ground ends

constexpr int Frames(float seconds) { return static_cast<int>(seconds * 60 + 0.5f); }

struct WalkerArena {
    /// Makes the enemy of `templatePath` at `at` (its centre), facing the way it is drawn, and waits for it
    /// to wake.
    WalkerArena(const std::string& templatePath, Vec2 at, std::map<std::string, std::string> files = {})
        : game(1, std::move(files)) {
        game.Load("walkers.yaml");
        game.WaitUntilReady();
        enemyObject = game.world.Instantiate(templatePath, at);
        if (!enemyObject) throw std::logic_error("no enemy made from " + templatePath);
        if (game.StepUntil([&] { return Alive() && enemy().IsActive(); }, 150) < 0)
            throw std::logic_error("the enemy never woke");
    }
    LogCapture logs;
    GameWorld game;
    Ref<Object> enemyObject;

    bool Alive() const { return static_cast<bool>(enemyObject); }
    Enemy& enemy() const { return *enemyObject->Get<Enemy>(); }
    template <typename T> T& kind() const { return *enemyObject->Get<T>(); }
    Vec2 Position() const { return enemyObject->Position(); }
    Vec2 Velocity() const { return enemyObject->Get<Body>()->Velocity(); }
    Player& player() const { return game.PlayerComponent(); }
    int health() const { return PlayerManager::instance()->Health(); }
    /// Puts the player in the air at `at`, moving at `velocity`.
    void Throw(Vec2 at, Vec2 velocity) {
        game.PlayerObject()->SetPosition(at);
        game.PlayerBody().SetVelocity(velocity);
    }
    /// Steps until the enemy has taken a hit, at most `maxFrames`; false when it never did.
    bool StepUntilHurt(int before, int maxFrames) {
        return game.StepUntil([&] { return !Alive() || enemy().enemyHealth < before; }, maxFrames) >= 0;
    }
};

} // namespace ff::test
