// Fruits through the real templates: the flight to the HUD, the lost fruit's blink and lifetime, thrown
// fruits and the placer's kinds and total.
#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"
#include "game/common/FlyToHud.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerManager.h"
#include "game/pickups/Enemy_DropController.h"
#include "game/pickups/Fruit_Droped_ByPlayer.h"
#include "game/pickups/Fruit_Item.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

// These tests put real fruit templates into a loaded level, step the world frame by frame, and
// read back positions, sprites and the player's fruit count. The fixture loads the scene and waits
// for the player before a test body runs, and supplies two small templates as text: a thrower and
// a set of spawn points. Fruits vanish while the world steps, so tests that outlive one hold it in
// a Ref<Object>, which turns false once the object is gone.
constexpr int FramesPerSecond = 60;
constexpr float StandingY = 0.9f; // the player's centre on the flat ground

// Writes a placer with ten points. P10 hangs under P9, so a placer that looked only at direct
// children would find nine.
std::string SpawnPoints() {
    std::string text =
        "name: Placer\ncomponents:\n  - { type: Fruit_Manager, fruitPrefab: templates/pickups/fruit.yaml }\n"
        "children:\n";
    // i = 1 gives x = 2 and i = 8 gives x = 16, so P9 at 18 keeps the two-unit spacing.
    for (int i = 1; i <= 8; ++i)
        text += "  - { name: P" + std::to_string(i) + ", position: [" + std::to_string(2 * i) + ", 0] }\n";
    text += "  - { name: P9, position: [18, 0], children: [{ name: P10, position: [0, 2] }] }\n";
    return text;
}

struct Fruits : ::testing::Test {
    LogCapture logs;
    GameWorld game{1,
                   {{"templates/test-thrower.yaml",
                     "name: Thrower\ncomponents:\n  - type: Enemy_DropController\n"
                     "    fruit: templates/pickups/fruit-thrown.yaml\n    dropAmount: 3\n"},
                    {"templates/test-spawns.yaml", SpawnPoints()}}};
    void SetUp() override {
        // Stored before Load, so the value is already there when the scene's objects start.
        game.store.SetInt("GameDifficulty", 2); // hits cost a fruit
        game.Load("pickups.yaml");
        game.WaitUntilReady();
    }
    PlayerManager& players() { return *PlayerManager::instance(); }
    // Worked out anew on each call, since the counter's place in the world shifts as the player
    // runs.
    Vec2 HudPoint() { return *HudTarget::Find(game.world, "UiHealth").GetWorldPositionFromUI(game.world); }
    Object* Put(const char* templatePath, Vec2 at) { return game.world.Instantiate(templatePath, at); }
    // Counts across the whole world, so the exact numbers expected below rely on pickups.yaml
    // holding no Fruit_Item of its own.
    template <typename T> int Count() { return static_cast<int>(game.world.FindAllByType<T>().size()); }
};

TEST_F(Fruits, ATouchedFruitFliesToTheHudAndCountsOnlyOnArrival) {
    Ref<Object> fruit = Put("templates/pickups/fruit.yaml", {6, 1});
    game.PlacePlayer({6, StandingY});
    Fruit_Item& item = *fruit->Get<Fruit_Item>();
    // StepUntil gives a negative number when its frame limit runs out, hence the checks against
    // zero.
    ASSERT_GE(game.StepUntil([&] { return item.IsMovingToUI(); }, 2), 0) << "the touch starts the flight";
    EXPECT_EQ(players().fruits, 0) << "nothing is added at the touch";
    Vec2 last = fruit->Position();
    bool closing = true;
    int frames = game.StepUntil(
        [&] {
            // Tested first because the lines after it dereference the fruit; on removal, `last`
            // keeps the final position seen.
            if (!fruit) return true;
            // Both distances are measured to the counter's present place, so a move of the counter
            // itself is not mistaken for the fruit turning away. One frame that drifts off by more
            // than 0.001 leaves `closing` false for good.
            closing = closing &&
                      glm::distance(fruit->Position(), HudPoint()) <= glm::distance(last, HudPoint()) + 1e-3f;
            last = fruit->Position();
            return false;
        },
        3 * FramesPerSecond);
    ASSERT_GE(frames, 0) << "the fruit never arrived";
    EXPECT_TRUE(closing) << "the flight heads for the counter every frame";
    EXPECT_LT(glm::distance(last, HudPoint()), 1.0f) << "it is removed where the counter is";
    EXPECT_EQ(players().fruits, 1);
    game.Step(FramesPerSecond);
    EXPECT_EQ(players().fruits, 1) << "one fruit counts once";
    EXPECT_TRUE(logs.errors.empty());
}

TEST_F(Fruits, TheFlightCatchesTheHudWhileThePlayerRunsAtFullSpeed) {
    Ref<Object> fruit = Put("templates/pickups/fruit.yaml", {20, 1});
    game.Key("d", true);
    int touched =
        game.StepUntil([&] { return fruit->Get<Fruit_Item>()->IsMovingToUI(); }, 5 * FramesPerSecond);
    ASSERT_GE(touched, 0) << "the run never reached the fruit";
    // The key stays down until the fruit is gone, so the counter keeps moving. The limit of 180
    // frames tells a fruit that never arrives from one that merely takes longer than the 60
    // allowed below.
    int flight = game.StepUntil([&] { return !fruit; }, 3 * FramesPerSecond);
    game.Key("d", false);
    ASSERT_GE(flight, 0) << "the fruit never caught up with the moving counter";
    EXPECT_LT(flight, FramesPerSecond) << "a flight across the screen takes well under a second";
    EXPECT_EQ(players().fruits, 1);
}

TEST_F(Fruits, ALostFruitBlinksThenCanBeCaughtAgainAndIsGoneAfterTwentySeconds) {
    game.PlacePlayer({10, StandingY});
    // Two fruits, so that the hit takes one and leaves one.
    players().fruits = 2;
    players().OnTakingDamage();
    ASSERT_EQ(players().fruits, 1);
    auto* lost = game.world.FindByType<Fruit_Droped_ByPlayer>();
    ASSERT_NE(lost, nullptr);
    // `lost` and `look` are raw pointers, used only while the fruit surely exists; after the catch
    // only this handle is asked.
    Ref<Object> fruit = &lost->GetObject();
    auto* look = fruit->Find("Look")->Get<Sprite>();
    game.Step(); // its first frame starts the blink
    EXPECT_EQ(look->SpriteNameText().rfind("level-props/fruit-", 0), 0u) << "it shows a kind of fruit";
    EXPECT_LT(look->colour.a, 1.0f) << "the blink starts dim";
    game.Step(6); // 0.1 s: the first lit phase
    EXPECT_EQ(look->colour.a, 1.0f);
    // 1 + 6 + 90 = 97 frames, about 1.6 s after the drop, which is past the blink.
    game.Step(FramesPerSecond * 3 / 2);
    EXPECT_FALSE(lost->IsMovingToUI()) << "standing in it during the blink catches nothing";
    EXPECT_TRUE(lost->CanBeCollected());
    Vec2 stopped = fruit->Position();
    game.Step(FramesPerSecond / 2);
    EXPECT_EQ(fruit->Position(), stopped) << "the sideways drift ends with the blink";

    // Leaving its area and coming back catches it.
    game.PlacePlayer({stopped.x + 6, StandingY});
    // Two frames away let the overlap end, so that the return counts as a new touch.
    game.Step(2);
    game.PlacePlayer({stopped.x, StandingY});
    ASSERT_GE(game.StepUntil([&] { return !fruit; }, 3 * FramesPerSecond), 0);
    EXPECT_EQ(players().fruits, 2);

    // One that nobody catches goes after 20 s.
    game.PlacePlayer({30, StandingY});
    players().OnTakingDamage();
    // The first lost fruit is already gone, so the search can only find the new one.
    Ref<Object> second = &game.world.FindByType<Fruit_Droped_ByPlayer>()->GetObject();
    game.PlacePlayer({40, StandingY});
    game.Step(19 * FramesPerSecond);
    EXPECT_TRUE(second) << "still there at 19 s";
    // 1140 + 62 = 1202 frames, two more than 20 s, which leaves room for rounding in the timer.
    game.Step(FramesPerSecond + 2);
    EXPECT_FALSE(second) << "gone at 20 s";
    EXPECT_EQ(players().fruits, 1);
}

TEST_F(Fruits, AnEnemyThrowsFruitsThatFallBackAndAreGoneAfterTenSeconds) {
    Object* maker = Put("templates/test-thrower.yaml", {15, 3});
    maker->Get<Enemy_DropController>()->DropFruits();
    // Checked before any step: DropFruits makes its fruits at once, as many as the template's
    // dropAmount.
    ASSERT_EQ(Count<Fruit_Item>(), 3);
    game.Step(2 * FramesPerSecond);
    for (Fruit_Item* fruit : game.world.FindAllByType<Fruit_Item>())
        EXPECT_LT(fruit->GetObject().Position().y, 2.0f) << "thrown fruit fall back to the ground";
    // 120 + 482 = 602 frames since the throw, two past the 10 s.
    game.Step(8 * FramesPerSecond + 2);
    EXPECT_EQ(Count<Fruit_Item>(), 0) << "thrown fruit are gone after 10 s";
    EXPECT_TRUE(logs.errors.empty());
}

TEST_F(Fruits, AThrownFruitThatFallsPastTheGroundIsRemovedAndOneOnTheGroundStays) {
    // Crates throw theirs with no lifetime of their own; the ground ends at x = 230 and its bottom is y = -3.
    Ref<Object> overPit = Put("templates/pickups/fruit-thrown.yaml", {260, 3});
    // Same template and height as the other, so only what lies beneath them differs.
    Ref<Object> onGround = Put("templates/pickups/fruit-thrown.yaml", {15, 3});
    int frames = game.StepUntil([&] { return !overPit; }, 5 * FramesPerSecond);
    ASSERT_GE(frames, 0) << "the fruit over the pit still falls, at y = " << overPit->Position().y;
    game.Step(5 * FramesPerSecond);
    ASSERT_TRUE(onGround);
    EXPECT_LT(onGround->Position().y, 2.0f);
    EXPECT_TRUE(logs.errors.empty());
}

TEST_F(Fruits, ThePlacerPutsAFruitOnEveryPointInTheKindsCycleAndStoresTheTotal) {
    // Ten points, one of them inside another: kinds 0 to 7 then 0 and 1, in hierarchy order.
    Object* placer = Put("templates/test-spawns.yaml", {40, 3});
    // Twelve frames give the placer time to fill its points.
    game.Step(FramesPerSecond / 5);
    std::vector<std::string> kinds;
    for (auto* fruit : game.world.FindAllByType<Fruit_Item>())
        kinds.push_back(fruit->GetObject().Find("Look")->Get<Sprite>()->SpriteNameText());
    const char* expected[] = {"apple",  "banana",    "cherries",   "kiwi",  "melon",
                              "orange", "pineapple", "strawberry", "apple", "banana"};
    // Must hold before the loop, which uses the index of `kinds` to read `expected`.
    ASSERT_EQ(kinds.size(), std::size(expected));
    for (size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(kinds[i], std::string("level-props/fruit-") + expected[i]);
    // P10 starts with no children, so its single child is the fruit placed there.
    EXPECT_EQ(placer->Find("P9/P10")->Children().size(), 1u) << "a point inside a point gets its own fruit";
    // Level number 1, for example, gives the key Level1TotalFruits.
    std::string key = "Level" + std::to_string(GameManager::instance()->levelNumber) + "TotalFruits";
    EXPECT_EQ(game.store.GetInt(key), 10);
}

} // namespace
} // namespace ff::test
