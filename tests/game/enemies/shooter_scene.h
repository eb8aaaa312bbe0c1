#pragma once

// A shooter's own scene (tests/scenes/NAME.yaml) with the player ready at its start, and what the shooter
// tests look at: the shooter, its clip, the shots in flight and the player's health.
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/PlayerManager.h"
#include "game/enemies/Enemy.h"
#include "game/player/Player.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace ff::test {

constexpr int Second = 60;        // frames
constexpr float FastestFall = 22; // the player's largest fall speed

struct ShooterScene {
    ShooterScene(const std::string& scene, const std::string& name) {
        game.Load(scene);
        game.WaitUntilReady();
        enemyObject = game.world.FindByPath(name);
        if (!enemyObject) throw std::logic_error("no " + name + " in " + scene);
    }
    LogCapture logs;
    GameWorld game;
    Ref<Object> enemyObject;

    bool Alive() const { return static_cast<bool>(enemyObject); }
    Enemy& enemy() const { return *enemyObject->Get<Enemy>(); }
    template <typename T> T& kind() const { return *enemyObject->Get<T>(); }
    Vec2 Position() const { return enemyObject->Position(); }
    Vec2 Velocity() const { return enemyObject->Get<Body>()->Velocity(); }
    const std::string& State() const { return enemyObject->Get<Animator>()->State(); }
    bool Attacking() const { return State() == "attack"; }
    Player& player() const { return game.PlayerComponent(); }
    int health() const { return PlayerManager::instance()->Health(); }

    /// The live shots named `name` (their template's name), newest last.
    std::vector<Object*> Shots(const std::string& name) const {
        std::vector<Object*> found;
        for (auto& object : game.world.Objects())
            if (!object->IsBeingRemoved() && !object->Parent() && object->Name() == name)
                found.push_back(object.get());
        return found;
    }
    /// Steps until a new attack starts (its wind-up), at most `maxFrames`; false when none did.
    bool StepUntilWindUp(int maxFrames) {
        bool was = Attacking();
        return game.StepUntil(
                   [&] {
                       bool now = Attacking();
                       bool started = now && !was;
                       was = now;
                       return started;
                   },
                   maxFrames) >= 0;
    }
    /// Steps until a shot named `name` is made, at most `maxFrames`; the newest one, or null.
    Object* StepUntilShot(const std::string& name, int maxFrames) {
        size_t before = Shots(name).size();
        if (game.StepUntil([&] { return Shots(name).size() > before; }, maxFrames) < 0) return nullptr;
        return Shots(name).back();
    }
    /// World times at which a shot named `name` was made, stepping `frames` frames; `hold` runs before each.
    template <typename F> std::vector<float> ShotTimes(const std::string& name, int frames, F&& hold) {
        std::vector<float> times;
        size_t count = Shots(name).size();
        for (int frame = 0; frame < frames; ++frame) {
            hold();
            game.Step();
            size_t now = Shots(name).size();
            if (now > count) times.push_back(game.world.Time());
            count = now;
        }
        return times;
    }
    bool StepUntilHealthBelow(int value, int maxFrames) {
        return game.StepUntil([&] { return health() < value; }, maxFrames) >= 0;
    }
    /// Puts the player in the air at `at`, moving at `velocity`.
    void Throw(Vec2 at, Vec2 velocity) {
        game.PlayerObject()->SetPosition(at);
        game.PlayerBody().SetVelocity(velocity);
    }
    /// Holds the player still at `at` (its centre) for the coming frame.
    void Pin(Vec2 at) { Throw(at, {0, 0}); }
};

} // namespace ff::test
