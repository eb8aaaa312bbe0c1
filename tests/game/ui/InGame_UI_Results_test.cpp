// The results screen after a real run to the goal of results.yaml: the rating and texts, the timed pop-in
// with its sounds, and the banking of the run's fruits, which happens exactly once however the level is left.
#include "engine/audio/world_audio.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/common/FlyToHud.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerManager.h"
#include "game/core/StarManager.h"
#include "game/player/Player.h"
#include "game/ui/InGame_UI.h"
#include "game/ui/JumpButton_UI.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <climits>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace ff::test {
namespace {

// Plays a short level to its goal and checks what the results screen shows, sounds and writes to
// the store as the seconds pass. Star limits and stored records are set first, because the screen
// works from them once the goal is reached; RunToTheGoal then marks the finish, and StepListening
// advances frame by frame while noting the clips that start. ExpectAt compares those times with a
// fixed schedule. Other cases leave early, pause, fill the bank or take away the star manager or
// the player.
constexpr int Second = 60; // frames
constexpr int SceneFruits = 3;
constexpr const char* Bank = "TotalFruitsCollected";

struct Results : ::testing::Test {
    // Declared before the world, so it is built first and destroyed last and is there while the
    // world is set up and torn down.
    LogCapture logs;
    GameWorld game;
    float finishedAt = 0;                    // world time of the finish
    // A multimap, because one clip can start several times; entries of the same clip keep the
    // order they were added in, so Heard returns rising times.
    std::multimap<std::string, float> heard; // clip -> seconds after the finish

    void SetUp() override {
        game.Load("results.yaml");
        game.WaitUntilReady();
    }
    InGame_UI& hud() { return *InGame_UI::Instance(); }
    Object& At(const std::string& path) {
        Object* found = game.world.FindByPath("Canvas/" + path);
        if (!found) throw std::logic_error("no " + path);
        return *found;
    }
    std::string TextOf(const std::string& path) { return At(path).Get<Text>()->text; }
    int Level() { return GameManager::instance()->levelNumber; }
    /// Star limits for the test level, which the campaign does not list.
    void SetStarTimes(float three, float two, float one) {
        StarManager& stars = *StarManager::instance();
        size_t entries = static_cast<size_t>(Level());
        // Entry n belongs to level n counted from one, so a list as long as the level number ends
        // with this level's entry: for level 7, resize gives seven entries and back() is the
        // seventh. Resizing fills new slots only, which is why the last entry is also assigned
        // outright.
        stars.threeStarTimes.resize(entries, three);
        stars.twoStarTimes.resize(entries, two);
        stars.oneStarTimes.resize(entries, one);
        stars.threeStarTimes.back() = three;
        stars.twoStarTimes.back() = two;
        stars.oneStarTimes.back() = one;
    }
    // Must run once a frame: a command is stamped with the time at which it is taken, so a longer
    // gap would date the sound late.
    void Listen() {
        for (auto& command : game.world.FindSystem<WorldAudio>()->TakeCommands())
            if (command.kind == SoundCommand::Kind::Play)
                heard.emplace(command.clip, game.world.Time() - finishedAt);
    }
    void StepListening(int frames) {
        for (int i = 0; i < frames; ++i) {
            game.Step();
            Listen();
        }
    }
    /// Runs right into the goal, picking up the scene's fruits on the way.
    void RunToTheGoal() {
        game.Key("d", true);
        ASSERT_GE(game.StepUntil([&] { return hud().finishesShown > 0; }, 10 * Second), 0);
        game.Key("d", false);
        finishedAt = game.world.Time();
        // Throws away what sounded during the run and on the finishing frame itself, so that
        // pickups on the way do not count among the results screen's clips.
        game.world.FindSystem<WorldAudio>()->TakeCommands();
    }
    /// Times after the finish at which `clip` began.
    std::vector<float> Heard(const std::string& clip) {
        std::vector<float> at;
        for (auto [it, end] = heard.equal_range(clip); it != end; ++it) at.push_back(it->second);
        return at;
    }
    float SecondsSinceFinish() { return game.world.Time() - finishedAt; }
    float Scale(const std::string& path) { return At(path).LocalScale().x; }
};

// The counts are compared first, so a missing or repeated clip fails before an index is used. A
// start may be off by two frames, about 0.033 s, because times are read once a frame.
void ExpectAt(const std::vector<float>& heard, const std::vector<float>& expected, const char* what) {
    ASSERT_EQ(heard.size(), expected.size()) << what;
    constexpr float Frame = 1.0f / Second;
    for (size_t i = 0; i < heard.size(); ++i)
        EXPECT_NEAR(heard[i], expected[i], 2 * Frame) << what << " " << i;
}

TEST_F(Results, AFastFirstRunEarnsThreeStarsWithTheirSoundsAndBanksItsFruitsAtNineAndAHalfSeconds) {
    EXPECT_EQ(TextOf("InGame/Fruits/Total"), "/3") << "the level's total on its very first play";
    SetStarTimes(60, 80, 100);
    game.store.SetInt(Bank, 40);
    RunToTheGoal();
    ASSERT_EQ(PlayerManager::instance()->fruits, 0) << "the goal zeroes the run's fruits";

    EXPECT_EQ(hud().ShownPanel(), &At("EndLevel"));
    EXPECT_EQ(game.store.GetInt(fmt::format("Level{}Stars", Level())), 3);
    EXPECT_EQ(game.store.GetInt(fmt::format("Level{}BestStars", Level())), 3);
    EXPECT_EQ(TextOf("EndLevel/Panel/RunTime/Value"),
              "Run Time: " + GameManager::FormatTime(hud().finishedTime));
    EXPECT_EQ(TextOf("EndLevel/Panel/BestTime/Value"), "Time To Beat: 00:00.00");
    EXPECT_EQ(TextOf("EndLevel/Panel/Stars/Slot3/Under"), "Under: 01:00.00");
    EXPECT_EQ(TextOf("EndLevel/Panel/Stars/Slot1/Under"), "Under: 01:40.00");

    // 555 frames after the finish the shown count has reached 40 + 3 = 43 while the store still
    // holds 40; 30 frames later the bank has followed. The two checks thus close in on 9.5 s from
    // both sides.
    StepListening(9 * Second + 15); // 9.25 s
    EXPECT_EQ(game.store.GetInt(Bank), 40) << "not yet banked";
    EXPECT_EQ(TextOf("EndLevel/Corner/Fruits/Count"), "43") << "the count-up is over";
    StepListening(Second / 2); // 9.75 s
    EXPECT_EQ(game.store.GetInt(Bank), 40 + SceneFruits);
    EXPECT_FALSE(game.store.HasPendingWrites()) << "the bank is saved";

    StepListening(6 * Second); // past 15.5 s
    ExpectAt(Heard("star_earned"), {3.5f, 4, 4.5f}, "stars");
    ExpectAt(Heard("results_pop"), {1.5f, 2.5f, 3, 10, 10}, "pops");
    ExpectAt(Heard("results_fruits"), {2.5f}, "run's fruits");
    ExpectAt(Heard("goat_rescued"), {5}, "puzzle box");
    for (const char* star : {"Star1", "Star2", "Star3"})
        EXPECT_FLOAT_EQ(Scale(std::string("EndLevel/Panel/Stars/") + star), 1);
    for (const char* button : {"Levels", "Menu", "Retry"})
        EXPECT_FLOAT_EQ(Scale(std::string("EndLevel/Panel/Buttons/") + button), 1);
    EXPECT_FLOAT_EQ(Scale("EndLevel/Panel/RunTime"), 1) << "back from twice its size";
    EXPECT_FLOAT_EQ(Scale("EndLevel/Panel/StarBonus"), 0);
    for (const char* celebration : {"Celebration1", "Celebration2", "Celebration3"})
        EXPECT_FALSE(At(std::string("EndLevel/Panel/Stars/") + celebration).ActiveSelf()) << "over at 15.5 s";
    UiRect& box = *At("EndLevel/Corner/Fruits").Get<UiRect>();
    EXPECT_EQ(box.anchorMin, Vec2(0, 1));
    EXPECT_EQ(box.anchoredPosition, Vec2(280, -70));
    EXPECT_EQ(game.store.GetInt(Bank), 40 + SceneFruits) << "banked once";
    EXPECT_TRUE(logs.errors.empty()) << logs.errors.front();
}

TEST_F(Results, ASlowRunEarnsNoStarsAndShowsTheBestTimeStoredBeforeIt) {
    SetStarTimes(0.1f, 0.2f, 0.3f);
    game.store.SetFloat(fmt::format("Level{}BestTime", Level()), 75.5f);
    RunToTheGoal();
    // The fallback of -1 tells a stored rating of zero from no rating at all.
    EXPECT_EQ(game.store.GetInt(fmt::format("Level{}Stars", Level()), -1), 0);
    EXPECT_EQ(TextOf("EndLevel/Panel/BestTime/Value"), "Time To Beat: 01:15.50")
        << "even though this run beat it";
    StepListening(12 * Second);
    EXPECT_TRUE(Heard("star_earned").empty());
    for (int i = 1; i <= 3; ++i) {
        std::string n = std::to_string(i);
        EXPECT_FALSE(At("EndLevel/Panel/Stars/Star" + n).ActiveSelf());
        EXPECT_FALSE(At("EndLevel/Panel/Stars/Celebration" + n).ActiveSelf());
        EXPECT_FLOAT_EQ(Scale("EndLevel/Panel/Stars/Slot" + n), 1) << "the empty slots show";
    }
    EXPECT_FALSE(hud().IsInvoking("DeactivateCelebration"));
    ExpectAt(Heard("goat_rescued"), {5}, "puzzle box");
}

// Each case leaves before 9.5 s, when the run would bank by itself, so the three fruits are still
// owed and leaving has to pay them. At 9 s the count-up is already over and just the last half
// second is missing.
TEST_F(Results, LeavingBeforeTheCountUpEndsBanksTheRunOnce) {
    struct Case {
        const char* how;
        float leaveAfter; // seconds after the finish
    } cases[] = {{"menu", 1}, {"level list", 6}, {"reload", 9}, {"removed", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The fixture's own world stands still meanwhile, so InGame_UI::Instance() has to name the
        // screen of this newer world for the checks to mean anything.
        GameWorld fresh;
        fresh.Load("results.yaml");
        fresh.WaitUntilReady();
        fresh.store.SetInt(Bank, 10);
        fresh.Key("d", true);
        ASSERT_GE(fresh.StepUntil([] { return InGame_UI::Instance()->finishesShown > 0; }, 10 * Second), 0);
        fresh.Key("d", false); // a reloaded level is not run again
        fresh.Step(static_cast<int>(c.leaveAfter * Second));
        InGame_UI& screen = *InGame_UI::Instance();
        ASSERT_EQ(screen.PendingBankedFruits(), SceneFruits);
        std::string how = c.how;
        if (how == "menu") screen.LoadMainMenu();
        if (how == "level list") screen.LoadLevelSelect();
        if (how == "reload") screen.ReloadCurrentLevel();
        if (how == "removed") {
            fresh.world.Remove(screen.GetObject());
            fresh.Step(); // removals happen as the frame ends
        }
        EXPECT_EQ(fresh.store.GetInt(Bank), 10 + SceneFruits);
        EXPECT_FALSE(fresh.store.HasPendingWrites()) << "banked and saved as the level is left";
        // Twelve more seconds carry the clock past the moment of normal banking; a timer left
        // running would make the bank 16 instead of 13.
        fresh.Step(12 * Second); // the scene that follows may write records of its own
        EXPECT_EQ(fresh.store.GetInt(Bank), 10 + SceneFruits);
    }
}

// Adding 3 to INT_MAX - 1 would pass the largest int by two, so the sum is held at INT_MAX both in
// the store and in the shown count.
TEST_F(Results, TheBankStopsAtTheLargestInt) {
    game.store.SetInt(Bank, INT_MAX - 1);
    RunToTheGoal();
    StepListening(10 * Second);
    EXPECT_EQ(game.store.GetInt(Bank), INT_MAX);
    EXPECT_EQ(TextOf("EndLevel/Corner/Fruits/Count"), std::to_string(INT_MAX));
}

// The run's fruits pop in at 2.5 s, a 2 s delay on real time follows, then 4.5 s of counting and
// half a second on game time: 9.5 s together. Pausing at 3 s lets the remaining 1.5 s of delay
// pass during the pause but holds the rest, so 5 s are left after resuming.
TEST_F(Results, PausedTheCountUpWaitsWhileTheRealTimeDelayRunsOn) {
    game.store.SetInt(Bank, 5);
    RunToTheGoal();
    StepListening(3 * Second);
    hud().PauseButton();
    ASSERT_EQ(game.world.TimeScale(), 0);
    game.Step(10 * Second);
    EXPECT_EQ(TextOf("EndLevel/Corner/Fruits/Count"), "5") << "the bank shows after 2 s of real time";
    EXPECT_EQ(game.store.GetInt(Bank), 5) << "the count-up stands still";
    hud().PauseButton();
    EXPECT_EQ(hud().ShownPanel(), &At("InGame")) << "the results screen does not come back";
    int frames = game.StepUntil([&] { return game.store.GetInt(Bank) != 5; }, 10 * Second);
    EXPECT_NEAR(frames, 5 * Second, 2) << "4.5 s of count-up, then half a second";
    EXPECT_EQ(game.store.GetInt(Bank), 5 + SceneFruits);
}

TEST_F(Results, WithoutAStarManagerTheRunRatesNoStars) {
    game.world.Remove(StarManager::instance()->GetObject());
    // A removal takes effect at the end of the frame, so the manager is still there until this
    // step.
    game.Step();
    EXPECT_EQ(hud().CalculateStars(1, 1), 0);
    ASSERT_FALSE(logs.errors.empty());
    EXPECT_EQ(logs.errors.back(), "StarManager Not Found");
}

// Presses come twice: first while the player is dying but still in the world, then after the step
// that removes it. The velocity has to be read before that step, because the body goes with the
// player.
TEST_F(Results, TheJumpEntriesDoNothingOnceThePlayerIsGone) {
    Body& body = game.PlayerBody();
    auto& button = *At("InGame/Jump").Get<JumpButton_UI>();
    PlayerManager::instance()->KillPlayer(); // on its way out until the end of the frame
    button.OnPointerDown({});
    hud().OnJumpButtonDown();
    EXPECT_EQ(body.Velocity().y, 0) << "a grounded player pressed would have jumped";
    game.Step();
    button.OnPointerDown({});
    button.OnPointerUp({});
    hud().OnJumpButtonDown();
    hud().OnJumpButtonUp();
    EXPECT_TRUE(logs.errors.empty()) << logs.errors.front();
}

TEST(ResultsLoot, LootAfterGameOverOrTheGoalFindsTheHealthIconAndDoesNoHarm) {
    for (bool atTheGoal : {false, true}) {
        SCOPED_TRACE(atTheGoal ? "after the goal" : "after game over");
        LogCapture logs;
        GameWorld game;
        game.Load("results.yaml");
        game.WaitUntilReady();
        // Taken before the ending is played out, because the player may have moved or be gone by
        // the time the loot is placed.
        Vec2 at = game.PlayerPosition() + Vec2(2, 0);
        if (atTheGoal) {
            game.Key("d", true);
            ASSERT_GE(game.StepUntil([] { return InGame_UI::Instance()->finishesShown > 0; }, 10 * Second),
                      0);
            game.Key("d", false);
        } else {
            PlayerManager& players = *PlayerManager::instance();
            while (players.Health() > 0) players.OnTakingDamage();
            game.Step();
            ASSERT_TRUE(InGame_UI::Instance()->GameOverShown());
        }
        for (const char* loot :
             {"fruit", "fruit-lost", "fruit-thrown", "heart", "heart-dropped", "health-box"})
            ASSERT_NE(game.world.Instantiate(std::string("templates/pickups/") + loot + ".yaml", at),
                      nullptr);
        game.Step(3 * Second);
        EXPECT_NE(HudTarget::Find(game.world, "UiHealth").rect.Get(), nullptr) << "hidden with its panel";
        EXPECT_TRUE(logs.errors.empty()) << logs.errors.front();
    }
}

} // namespace
} // namespace ff::test
