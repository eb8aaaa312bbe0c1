#include "engine/ui/pointer_router.h"
#include "support/game_world.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

std::string InputModule(bool kept) {
    return std::string("objects:\n  - name: EventSystem\n    components:\n      - { type: PointerInput, "
                       "mode: OnePointer }\n") +
           (kept ? "      - { type: ForceMouseTouchInput }\n" : "");
}

// Whatever the scene or anything else sets, the keeper holds the interface to one pointer for a mouse and one
// for each finger, so that two thumbs can hold the joystick and press jump at once.
TEST(ForceMouseTouchInput, KeepsEveryFingerItsOwnPointer) {
    for (bool kept : {false, true}) {
        test::GameWorld game(1, {{"input.yaml", InputModule(kept)}});
        game.Load("input.yaml");
        game.Step(2);
        auto* router = game.world.FindSystem<PointerRouter>();
        router->Queue(1, PointerPhase::Down, {500, 500});
        router->Queue(2, PointerPhase::Down, {1500, 500});
        game.Step();
        EXPECT_EQ(router->IsDown(1) && router->IsDown(2), kept) << (kept ? "kept" : "left alone");
        EXPECT_EQ(router->mode, kept ? PointerMode::MouseAsOneFingersEach : PointerMode::OnePointer);
    }
}

} // namespace
} // namespace ff
