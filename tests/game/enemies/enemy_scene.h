#pragma once

// One enemy's test scene with the real player ready at its start, and what the enemy tests watch: the
// sounds played, the screen shakes, the player's health and a fall that removes the player.
#include "engine/audio/world_audio.h"
#include "engine/graphics/camera.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/PlayerManager.h"
#include "game/enemies/Enemy.h"
#include "game/player/Player.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace ff::test {

constexpr int Frames(float seconds) { return static_cast<int>(seconds * 60 + 0.5f); }
constexpr float FastestFall = 22; // the player's largest fall speed

struct EnemyScene {
    explicit EnemyScene(const std::string& scene, std::map<std::string, std::string> files = {})
        : game(1, std::move(files)) {
        game.Load(scene);
        game.WaitUntilReady();
    }
    LogCapture logs;
    GameWorld game;

    Object& At(const std::string& path) const {
        Object* object = game.world.FindByPath(path);
        if (!object) throw std::logic_error("nothing at " + path);
        return *object;
    }
    Player& player() const { return game.PlayerComponent(); }
    int health() const { return PlayerManager::instance()->Health(); }
    /// Puts the player in the air at `at`, moving at `velocity`.
    void Throw(Vec2 at, Vec2 velocity) {
        game.PlayerObject()->SetPosition(at);
        game.PlayerBody().SetVelocity(velocity);
    }
    /// A fall into a pit: the player is removed at once and comes back at the respawn point 1 s later.
    void Fall() { PlayerManager::instance()->OnFalling(); }
    /// Steps until the respawned player stands at its start.
    void WaitForRespawn() {
        if (game.StepUntil([&] { return game.PlayerObject() != nullptr; }, Frames(2)) < 0)
            throw std::logic_error("no player came back");
        game.WaitUntilReady();
    }
    /// The clips played since the last look.
    std::vector<std::string> Played() {
        std::vector<std::string> clips;
        for (auto& command : game.world.FindSystem<WorldAudio>()->TakeCommands())
            if (command.kind == SoundCommand::Kind::Play) clips.push_back(command.clip);
        return clips;
    }
    static int Count(const std::vector<std::string>& clips, const std::string& clip) {
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }
    /// Whether the screen was shaken since the last look.
    bool Shaken() {
        auto& impulse = *game.world.FindByType<ImpulseSource>();
        bool moved = impulse.defaultVelocity != Vec3{0, 0, 0};
        impulse.defaultVelocity = {0, 0, 0};
        return moved;
    }
    std::string FirstError() const { return logs.errors.empty() ? "" : logs.errors.front(); }
};

} // namespace ff::test
