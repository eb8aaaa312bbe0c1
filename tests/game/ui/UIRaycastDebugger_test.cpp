// The developer aid that lists what lies under a first touch, on the real menu.
#include "engine/scene/object.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_system.h"
#include "game/ui/UIRaycastDebugger.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

// A plain substring search over the captured lines. An empty list gives false, so a positive check
// cannot pass on silence.
bool Said(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.find(part) != l.npos; });
}

// One run covers three touches in turn: a hit on the Play button, a second finger during that
// hold, and a first touch that misses everything.
TEST(UIRaycastDebugger, ListsWhatLiesUnderEachFirstTouchOnly) {
    GameWorld game;
    game.Load("MainMenu");
    Object& debugger = game.world.CreateObject("Debugger");
    debugger.Add<UIRaycastDebugger>();
    debugger.SetActive(true);
    game.Step();
    Object* play = game.world.FindByPath("Canvas/Menu/Main/Start/Play");
    ASSERT_NE(play, nullptr);
    Vec2 onPlay = game.world.FindSystem<UiSystem>()->Box(*play)->Placed().Centre();
    auto& router = *game.world.FindSystem<PointerRouter>();

    LogCapture log;
    router.Queue(0, PointerPhase::Down, onPlay);
    game.Step();
    EXPECT_TRUE(Said(log.others, "element(s) at"));
    EXPECT_TRUE(Said(log.others, " -> Play (Sorting Layer: Overlay, Order: "));

    // Emptied so that the check after the next step speaks for the second finger alone; the lines
    // from the press on Play would otherwise still be there.
    log.others.clear();
    router.Queue(1, PointerPhase::Down, {-5000, -5000}); // a second finger while the first is held
    game.Step();
    EXPECT_TRUE(log.others.empty());

    // Both fingers must be up before the next press, or pointer 0 would not count as a first touch
    // again and the miss would not be listed.
    router.Queue(0, PointerPhase::Up, onPlay);
    router.Queue(1, PointerPhase::Up, {-5000, -5000});
    game.Step();
    router.Queue(0, PointerPhase::Down, {-5000, -5000});
    game.Step();
    EXPECT_TRUE(Said(log.others, "No UI element hit at position: "));
    EXPECT_TRUE(log.errors.empty());
}

} // namespace
} // namespace ff::test
