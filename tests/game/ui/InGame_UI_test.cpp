// The level HUD over flat ground: the touch jump button and stick steer the dinosaur, pause freezes the run
// and its timer, and the game-over panel comes up when the last health point goes.
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerInputHandler.h"
#include "game/ui/InGame_UI.h"
#include "game/ui/Joystick.h"
#include "support/game_world.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

constexpr int Finger = 0;
constexpr int Second = 60; // frames

struct Hud : ::testing::Test {
    GameWorld game;
    void SetUp() override {
        game.Load("hud.yaml");
        game.WaitUntilReady();
    }
    InGame_UI& hud() { return *InGame_UI::Instance(); }
    Object& At(const std::string& path) {
        Object* found = game.world.FindByPath(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    Vec2 Centre(const std::string& path) {
        return game.world.FindSystem<UiSystem>()->Box(At(path))->Placed().Centre();
    }
    void Touch(PointerPhase phase, Vec2 at) {
        game.world.FindSystem<PointerRouter>()->Queue(Finger, phase, at);
    }
    void Tap(const std::string& path) {
        Touch(PointerPhase::Down, Centre(path));
        Touch(PointerPhase::Up, Centre(path));
        game.Step();
    }
    Joystick& stick() { return *At("Canvas/InGame/Stick").Get<Joystick>(); }
};

TEST_F(Hud, TheJumpButtonJumpsAndItsReleaseEndsTheHold) {
    float groundY = game.PlayerPosition().y;
    Touch(PointerPhase::Down, Centre("Canvas/InGame/Jump"));
    game.Step(20);
    EXPECT_GT(game.PlayerPosition().y, groundY + 1);
    EXPECT_FALSE(game.PlayerComponent().isGrounded);
    Touch(PointerPhase::Up, Centre("Canvas/InGame/Jump"));
    EXPECT_GE(game.StepUntil([&] { return game.PlayerComponent().isGrounded; }, 3 * Second), 0);
}

TEST_F(Hud, TheStickSteersByFingerAndOtherwiseFollowsTheKeys) {
    auto& handler = *game.PlayerObject()->Get<PlayerInputHandler>();
    handler.useMobileInput = true;
    handler.joystick = &stick();
    EXPECT_EQ(game.PlayerComponent().joystick.Get(), &stick()); // handed over by the HUD

    // Dragged right, past the knob's reach: full right, and the dinosaur walks right.
    Vec2 base = Centre("Canvas/InGame/Stick");
    float startX = game.PlayerPosition().x;
    Touch(PointerPhase::Down, base);
    Touch(PointerPhase::Move, base + Vec2(400, 0));
    game.Step(Second);
    EXPECT_FLOAT_EQ(stick().Horizontal(), 1);
    EXPECT_FLOAT_EQ(stick().Vertical(), 0);
    EXPECT_GT(game.PlayerPosition().x, startX + 3);
    EXPECT_GT(Centre("Canvas/InGame/Stick/Knob").x, base.x + 50);

    // Let go: it centres and the dinosaur stops.
    Touch(PointerPhase::Up, base + Vec2(400, 0));
    game.Step(Second / 2);
    EXPECT_EQ(stick().Horizontal(), 0);
    EXPECT_NEAR(Centre("Canvas/InGame/Stick/Knob").x, base.x, 0.01f);
    float stoppedX = game.PlayerPosition().x;
    game.Step(Second / 2);
    EXPECT_NEAR(game.PlayerPosition().x, stoppedX, 0.05f);

    // Held inside the dead zone it reads nothing.
    stick().SetDeadZone(0.5f);
    Touch(PointerPhase::Down, base);
    Touch(PointerPhase::Move, base + Vec2(-30, 0));
    game.Step();
    EXPECT_EQ(stick().Horizontal(), 0);
    Touch(PointerPhase::Up, base);
    game.Step();

    // No finger on it: the keyboard steers through the stick.
    game.Key("a", true);
    game.Step(Second / 2);
    EXPECT_FLOAT_EQ(stick().Horizontal(), -1);
    EXPECT_LT(game.PlayerPosition().x, stoppedX - 1);
    game.Key("a", false);
    game.Step();

    // Hidden with the pause panel, it reads nothing.
    game.Key("a", true);
    hud().PauseButton();
    game.Step();
    EXPECT_EQ(stick().Horizontal(), 0);
}

TEST_F(Hud, PauseFreezesTheRunAndResumeBringsItBack) {
    game.Step(Second);
    ASSERT_GT(GameManager::instance()->timer, 0);
    Tap("Canvas/InGame/PauseButton");
    EXPECT_TRUE(hud().GamePaused());
    EXPECT_EQ(game.world.TimeScale(), 0);
    EXPECT_EQ(hud().ShownPanel(), &At("Canvas/Pause"));
    EXPECT_FALSE(At("Canvas/InGame").ActiveSelf());
    float frozen = GameManager::instance()->timer;
    game.Step(Second);
    EXPECT_EQ(GameManager::instance()->timer, frozen);

    // Escape is the pause key too: it resumes, and the in-game panel and its controls come back.
    game.Key("escape", true);
    game.Step();
    game.Key("escape", false);
    game.Step(Second);
    EXPECT_FALSE(hud().GamePaused());
    EXPECT_EQ(game.world.TimeScale(), 1);
    EXPECT_EQ(hud().ShownPanel(), &At("Canvas/InGame"));
    EXPECT_TRUE(At("Canvas/InGame/Stick").ActiveInHierarchy());
    EXPECT_GT(GameManager::instance()->timer, frozen);
    // The Resume button on the pause panel toggles back as well.
    hud().PauseButton();
    game.Step();
    Tap("Canvas/Pause/Panel/Resume");
    EXPECT_EQ(game.world.TimeScale(), 1);
}

TEST_F(Hud, TheReadoutsFollowTheRun) {
    game.Step(Second / 2);
    auto text = [&](const std::string& path) { return At(path).Get<Text>()->text; };
    EXPECT_EQ(text("Canvas/InGame/Health/Value"), std::to_string(PlayerManager::instance()->Health()));
    EXPECT_EQ(text("Canvas/InGame/Timer/Value"), GameManager::FormatTime(GameManager::instance()->timer));
    EXPECT_EQ(text("Canvas/InGame/Fruits/Total"), "/0");
    PlayerManager::instance()->fruits = 7;
    game.Step();
    EXPECT_EQ(text("Canvas/InGame/Fruits/Count"), "7");
    EXPECT_EQ(game.world.FindByTag("UiHealth"), &At("Canvas/InGame/Health"));
}

TEST_F(Hud, LosingTheLastHealthPointShowsTheGameOverPanel) {
    PlayerManager& players = *PlayerManager::instance();
    while (players.Health() > 0) players.OnTakingDamage();
    game.Step();
    EXPECT_TRUE(hud().GameOverShown());
    EXPECT_EQ(hud().ShownPanel(), &At("Canvas/GameOver"));
    EXPECT_FALSE(At("Canvas/InGame/Jump").ActiveInHierarchy());
    game.Step(2 * Second); // the panel slides in over a second
    EXPECT_FLOAT_EQ(At("Canvas/GameOver").Get<CanvasGroup>()->alpha, 1);
}

} // namespace
} // namespace ff::test
