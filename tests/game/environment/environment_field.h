#pragma once

// The environment test scene with its sounds collected: every piece on flat ground under the Fern Valley
// backdrop.
#include "engine/audio/world_audio.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "game/player/Player.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <string>

namespace ff::test {

struct EnvironmentField {
    EnvironmentField() {
        game.Load("environment.yaml");
        game.WaitUntilReady();
        audio = game.world.FindSystem<WorldAudio>();
        audio->TakeCommands();
    }
    Object* Find(const std::string& path) const { return game.world.FindByPath(path); }
    /// Plays of a clip since the last call.
    int Plays(const std::string& clip) {
        int count = 0;
        for (auto& command : audio->TakeCommands())
            if (command.kind == SoundCommand::Kind::Play && command.clip == clip) ++count;
        return count;
    }
    /// Puts the dinosaur down at once, without waiting for it to land.
    void Teleport(Vec2 at) {
        game.PlayerObject()->SetPosition(at);
        game.PlayerBody().SetVelocity({0, 0});
    }
    LogCapture logs;
    GameWorld game;
    WorldAudio* audio = nullptr;
};

} // namespace ff::test
