#pragma once

// Vorak's arena (tests/scenes/boss-arena.yaml) with the player ready at the start, and ways to reach its
// pieces and to step through the fight.
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/boss/BossRoomTrigger.h"
#include "game/boss/Boss_Vorak.h"
#include "game/boss/Enemty_VorakPhaseTwo.h"
#include "game/boss/Enemy_VorakPhaseOne.h"
#include "game/boss/Enemy_Vorak_JumpPhase.h"
#include "game/boss/VorakDoor.h"
#include "game/boss/VorakDoorSwitch.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <stdexcept>
#include <string>

namespace ff::test {

constexpr int Frames(float seconds) { return static_cast<int>(seconds * 60 + 0.5f); }

constexpr float LeftLedgeTop = 3.3f; // the plank ledge from x = 17 to 21
constexpr float LedgeX = 19;         // the middle of the left ledge
constexpr float EntryX = 24;         // on the floor just past the entry area
constexpr float CorridorX = 10;      // before the left gate
constexpr float ArenaMiddleX = 32;   // where the second form lands and the switch shows
constexpr float PlayerHalfHeight = 0.9f;

struct BossArena {
    BossArena() : game(1) {
        game.Load("boss-arena.yaml");
        game.WaitUntilReady();
    }
    LogCapture logs;
    GameWorld game;

    /// The object at a scene path ("/Vorak/PhaseOne"), or a root object made by name ("Shockwave").
    Object* Find(const std::string& path) const {
        return game.world.FindByPath(path.front() == '/' ? path.substr(1) : path);
    }
    template <typename T> T& Get(const std::string& path) const {
        Object* object = Find(path);
        if (!object || !object->Get<T>()) throw std::logic_error("nothing at " + path);
        return *object->Get<T>();
    }
    Boss_Vorak& boss() const { return Get<Boss_Vorak>("/Vorak"); }
    Enemy_VorakPhaseOne& one() const { return Get<Enemy_VorakPhaseOne>("/Vorak/PhaseOne"); }
    Enemy_Vorak_JumpPhase& jumper() const { return Get<Enemy_Vorak_JumpPhase>("/Vorak/PhaseTwo"); }
    VorakDoor& door(const char* name) const { return Get<VorakDoor>(std::string("/") + name); }
    Object& doorSwitch() const { return *Find("/Vorak/DoorSwitch"); }
    int health() const { return PlayerManager::instance()->Health(); }

    /// Runs the player from the corridor past the checkpoint into the entry area, which wakes Vorak, and
    /// waits until the first form has woken. (Areas notice a dinosaur that moves in, not one put there.)
    void Enter() {
        game.PlacePlayer({CorridorX, PlayerHalfHeight});
        RunTo(EntryX);
        if (game.StepUntil([&] { return one().IsActive(); }, Frames(2)) < 0)
            throw std::logic_error("Vorak never woke");
    }
    /// Holds the key toward `x` until the player gets there.
    void RunTo(float x) {
        const char* key = game.PlayerPosition().x < x ? "d" : "a";
        bool right = *key == 'd';
        game.Key(key, true);
        int frames = game.StepUntil([&] { return (game.PlayerPosition().x >= x) == right; }, Frames(4));
        game.Key(key, false);
        if (frames < 0) throw std::logic_error("the player never got to " + std::to_string(x));
        game.Step(10);
    }
    void StandOnLedge() { game.PlacePlayer({LedgeX, LeftLedgeTop + PlayerHalfHeight}); }
    /// Steps until `done`, failing the calling test when it never holds within `seconds`.
    bool Until(const std::function<bool()>& done, float seconds) {
        return game.StepUntil(done, Frames(seconds)) >= 0;
    }
    /// Drops phase one to the change health, then steps until the second form stands on the floor.
    void ReachPhaseTwo() {
        one().enemyHealth = static_cast<int>(boss().phaseTwoTriggerHealth);
        if (!Until(
                [&] {
                    return Find("/Vorak/PhaseTwo")->ActiveSelf() &&
                           jumper().CurrentState() == Enemy_Vorak_JumpPhase::State::Idle;
                },
                4))
            throw std::logic_error("the second form never landed");
    }
};

} // namespace ff::test
