#pragma once

// A cutscene test scene under real input: keys, a gamepad and a finger reach the game as the platform sends
// them, and what a player would see is read back off the scene.
#include "engine/animation/timeline.h"
#include "engine/input/world_input.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/core/GameManager.h"
#include "game/player/Player.h"
#include "support/game_world.h"

#include <string>

namespace ff::test {

constexpr int Second = 60; // frames

enum class Press { Key, Pad, Touch };

struct CutsceneStage {
    static constexpr int PadId = 40, TouchId = 3;
    GameWorld game;

    explicit CutsceneStage(const std::string& scene) {
        game.Load(scene);
        game.WaitUntilReady();
        auto& input = *game.world.FindSystem<WorldInput>();
        input.Queue(DeviceChange{{PadId, DeviceKind::Gamepad, "Pad"}, true});
        input.Queue(DeviceChange{{TouchId, DeviceKind::Touchscreen, "Touchscreen"}, true});
        game.Step();
    }

    Object& Find(const std::string& path) {
        Object* found = game.world.FindByPath(path);
        if (!found) throw std::logic_error("no " + path);
        return *found;
    }
    TimelinePlayer& Timeline(const std::string& path) { return *Find(path).Get<TimelinePlayer>(); }
    Player& ThePlayer() { return game.PlayerComponent(); }
    GameManager& Manager() { return *GameManager::instance(); }
    float Fill() { return Find("CutsceneCanvas/SkipButton/Fill").Get<Image>()->fillAmount; }
    Text& Line() { return *Find("CutsceneCanvas/DialogueBox/Line").Get<Text>(); }

    /// Walks right until `started` holds, then lets go.
    void WalkInUntil(const std::function<bool()>& started) {
        game.Key("d", true);
        int frames = game.StepUntil(started, 10 * Second);
        game.Key("d", false);
        if (frames < 0) throw std::logic_error("walking right never started the cutscene");
        game.Step();
    }

    /// One press and release of the advance input, the way each device sends it.
    void Tap(Press press) {
        Send(press, true);
        game.Step();
        Send(press, false);
        game.Step();
    }
    void Send(Press press, bool down) {
        auto& input = *game.world.FindSystem<WorldInput>();
        float value = down ? 1.0f : 0.0f;
        switch (press) {
        case Press::Key:
            game.Key("space", down);
            break;
        case Press::Pad:
            input.Queue(ControlEvent{PadId, "<Gamepad>/buttonSouth", {value, 0}});
            break;
        case Press::Touch:
            Finger(down, EmptySpot());
            break;
        }
    }
    /// A finger where nothing takes it but the veil: above the dialogue box, left of the middle.
    Vec2 EmptySpot() {
        Rect screen = game.world.FindSystem<UiSystem>()->Box(Find("CutsceneCanvas"))->Placed();
        return {screen.min.x + screen.Size().x * 0.3f, screen.min.y + screen.Size().y * 0.6f};
    }
    Vec2 SkipButtonSpot() {
        return game.world.FindSystem<UiSystem>()->Box(Find("CutsceneCanvas/SkipButton"))->Placed().Centre();
    }
    /// A finger going down or up, as the platform sends it: to the pointer router and, as a screen press, to
    /// the action maps.
    void Finger(bool down, Vec2 at) {
        game.world.FindSystem<PointerRouter>()->Queue(0, down ? PointerPhase::Down : PointerPhase::Up, at);
        game.world.FindSystem<WorldInput>()->Queue(
            ControlEvent{TouchId, "<Touchscreen>/Press", {down ? 1.0f : 0.0f, 0}});
    }
};

} // namespace ff::test
