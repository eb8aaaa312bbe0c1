// The object pool and the spawners: the pool's order and sizes on a bare template, and the spawners through
// their real templates (spawners.yaml, or the templates placed in small scenes with an inert object to
// count in place of what they drop).
#include "engine/scene/object.h"
#include "game/core/PlayerManager.h"
#include "game/spawners/HazardSpawner.h"
#include "game/spawners/ObjectPool.h"
#include "game/spawners/TimeSpawner.h"
#include "game/spawners/TriggerSpawner.h"
#include "game/spawners/WoodSpawner.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ff::test {
namespace {

constexpr int Second = 60;        // frames
constexpr float StandingY = 0.9f; // the player's centre on the flat ground

/// A template with nothing on it, so that what a spawner makes stays where it was put.
const std::string Marker = "name: Marker\n";

// Collects the world's objects of one name in the order the world holds them. Objects already
// marked for removal are skipped, so a count taken in the frame of a removal is right. With
// activeOnly set, an object under an inactive parent doesn't count either, which keeps a pool's
// waiting copies out.
std::vector<Object*> Named(const World& world, const std::string& name, bool activeOnly = true) {
    std::vector<Object*> found;
    for (auto& object : world.Objects())
        if (!object->IsBeingRemoved() && object->Name() == name &&
            (!activeOnly || object->ActiveInHierarchy()))
            found.push_back(object.get());
    return found;
}
int Count(const World& world, const std::string& name, bool activeOnly = true) {
    return static_cast<int>(Named(world, name, activeOnly).size());
}

// ---------------------------------------------------------------------------------------------------------------
// The pool

std::string PoolScene(int initialPoolSize) {
    // Doubled braces are fmt's escape for literal YAML braces; the single pair takes the pool
    // size.
    return fmt::format(
        "objects:\n  - name: Pool\n    components: [{{ type: ObjectPool, objectPrefab: marker.yaml, "
        "initialPoolSize: {} }}]\n",
        initialPoolSize);
}

// A world holding just a pool of markers. The log capture is declared before the game, so it is
// constructed first and destroyed last.
struct Pool {
    LogCapture logs;
    GameWorld game;
    explicit Pool(int initialPoolSize)
        : game(1, {{"pool.yaml", PoolScene(initialPoolSize)}, {"marker.yaml", Marker}}) {
        game.Load("pool.yaml");
        // The pool fills itself during this first frame, so the tests see it ready.
        game.Step();
    }
    ObjectPool& pool() { return *game.world.FindByPath("Pool")->Get<ObjectPool>(); }
    // Counts waiting copies as well as those handed out, so it grows only when the pool makes a
    // new one.
    int copies() { return Count(game.world, "Marker", false); }
};

// The number of copies ends up as the larger of the starting size and the most ever out. With 3 in
// the pool and 5 taken, three come from the queue and two are made, which gives 5.
TEST(ObjectPool, FillsItselfAtStartUpAndMakesCopiesOnlyWhenMoreAreOutThanEver) {
    struct Case {
        int initial, out, copies;
    };
    for (Case c : {Case{10, 3, 10}, Case{3, 5, 5}, Case{0, 2, 2}}) {
        SCOPED_TRACE(fmt::format("{} in the pool, {} out", c.initial, c.out));
        Pool p(c.initial);
        EXPECT_EQ(p.copies(), c.initial);
        EXPECT_EQ(Count(p.game.world, "Marker"), 0) << "all waiting, inactive";
        EXPECT_EQ(p.pool().Queued(), static_cast<size_t>(c.initial));
        std::vector<Object*> out;
        for (int i = 0; i < c.out; ++i) out.push_back(p.pool().GetObject({float(i), 2}, 30));
        EXPECT_EQ(p.copies(), c.copies);
        for (Object* obj : out) p.pool().ReturnObject(*obj);
        // The second round takes as many as the first, so a pool that ignored its returned copies
        // would show a higher count here.
        for (int i = 0; i < c.out; ++i) p.pool().GetObject({0, 0}, 0);
        EXPECT_EQ(p.copies(), c.copies) << "returned copies are handed out again before new ones are made";
    }
}

TEST(ObjectPool, HandsOutPlacedAndActiveAndTakesBackOldestFirst) {
    Pool p(0);
    Object* a = p.pool().GetObject({3, 4}, 90);
    Object* b = p.pool().GetObject({5, 6}, 0);
    ASSERT_NE(a, b);
    EXPECT_TRUE(a->ActiveInHierarchy());
    EXPECT_EQ(a->Position(), Vec2(3, 4));
    EXPECT_FLOAT_EQ(a->Rotation(), 90);

    // Returned in the reverse of the order they were handed out: a pool that gave back the latest
    // return first, or went by age, would hand out a before b.
    p.pool().ReturnObject(*b);
    p.pool().ReturnObject(*a);
    EXPECT_FALSE(a->ActiveInHierarchy());
    EXPECT_EQ(p.pool().GetObject({0, 0}, 0), b) << "returned first, out first";
    EXPECT_EQ(p.pool().GetObject({0, 0}, 0), a);
}

TEST(ObjectPool, AnObjectReturnedTwiceIsHandedOutOnlyOnce) {
    Pool p(0);
    Object* a = p.pool().GetObject({0, 0}, 0);
    p.pool().ReturnObject(*a);
    p.pool().ReturnObject(*a);
    EXPECT_EQ(p.pool().Queued(), 1u);
    // This empties the queue, so the next call has to make a copy. Had the double return queued
    // the object twice, both calls would yield the same pointer.
    Object* first = p.pool().GetObject({0, 0}, 0);
    Object* second = p.pool().GetObject({0, 0}, 0);
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a) << "a second copy, not the same one again";
}

// ---------------------------------------------------------------------------------------------------------------
// The timed spawner

TEST(TimeSpawner, StreamsFromStartUpEveryIntervalUntilStopped) {
    LogCapture logs;
    GameWorld game;
    game.Load("spawners.yaml");
    game.Step();
    auto rocks = [&] { return Count(game.world, "RollingRock"); };
    EXPECT_EQ(rocks(), 1) << "the first at start-up";
    EXPECT_EQ(Count(game.world, "RollingRock", false), 4) << "the pool's four copies, no more";
    EXPECT_EQ(Count(game.world, "DustPuff"), 1) << "each puffs as it comes out";
    game.Step(Second);
    EXPECT_EQ(Count(game.world, "DustPuff"), 0) << "the puff is removed once its particles have lived out";
    // Frame 122 since loading, and the next check comes at frame 242. Rocks two seconds apart, at
    // about frames 1, 121 and 241, give the expected 2 and 3.
    game.Step(Second + 1);
    EXPECT_EQ(rocks(), 2);
    game.Step(2 * Second);
    EXPECT_EQ(rocks(), 3);

    auto& spawner = *game.world.FindByPath("TimeSpawner")->Get<TimeSpawner>();
    // Half a second past the last check puts the stop between two rocks instead of on the frame of
    // one.
    game.Step(Second / 2);
    spawner.StopSpawning();
    // Long enough for about three more rocks at that pace, so a spawner still running would show.
    game.Step(6 * Second);
    EXPECT_EQ(rocks(), 3) << "nothing more is taken; those out stay";
    EXPECT_TRUE(logs.errors.empty());
}

/// A chute in a level with the HUD and a goal at x = 2.5 on ground whose top is y = -1.
const std::string GoalScene = R"(include: [levels/common.yaml, levels/themes/fern-valley.yaml]
objects:
  - template: templates/spawners/time-spawner.yaml
    name: Chute
    position: [20, -1]
level:
  sections:
    - at: [-10, -3]
      map: |
        ......S.....E.................
        ##############################
        ##############################
)";

TEST(TimeSpawner, TheGoalAndTheGameOverPanelStopEveryTimedSpawner) {
    struct Case {
        const char* how;
        // A plain function pointer is enough because the lambdas capture nothing; the world comes
        // in as an argument since each case builds its own.
        void (*end)(GameWorld&);
    };
    const Case cases[] = {
        {"goal",
         [](GameWorld& game) {
             // The E is column 12 of a map starting at x = -10, so its cell spans 2 to 3 with its
             // centre at 2.5. The player's centre goes 0.9 above the ground's top, at -0.1.
             game.PlacePlayer({2.5f, -1 + StandingY});
         }},
        {"game over",
         [](GameWorld&) {
             // Health is driven to zero without stepping the world, so the loop relies on repeated
             // calls lowering it within a single frame.
             PlayerManager& manager = *PlayerManager::instance();
             while (manager.Health() > 0) manager.OnTakingDamage();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        LogCapture logs;
        GameWorld game(1, {{"goal.yaml", GoalScene}});
        game.Load("goal.yaml");
        game.WaitUntilReady();
        auto& spawner = *game.world.FindByPath("Chute")->Get<TimeSpawner>();
        // Without this check, a spawner that never ran would pass the final expectation.
        ASSERT_TRUE(spawner.canSpawn);
        c.end(game);
        game.Step(2);
        EXPECT_FALSE(spawner.canSpawn);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The triggered row

const std::string RowScene = R"(include: [flat.yaml]
objects:
  - template: templates/spawners/row-spawner.yaml
    name: RowSpawner
    position: [20, 0]
    children: [{ name: Row, components: [{ type: Spawner, objectToSpawn: marker.yaml }] }]
)";

TEST(TriggerSpawner, ARowForAnEntryThenNothingUntilTheCooldownIsOver) {
    LogCapture logs;
    GameWorld game(1, {{"row.yaml", RowScene}, {"marker.yaml", Marker}});
    game.Load("row.yaml");
    game.WaitUntilReady();
    // Makes a fresh entry. The frame spent at x = 14 lets the area see the player gone; moving
    // straight to 20 while already inside would not count as entering.
    auto enter = [&] {
        game.PlacePlayer({14, StandingY});
        game.Step(); // out of the area
        game.PlacePlayer({20, StandingY});
        game.Step();
    };
    enter();
    float firstEntry = game.world.Time();
    std::vector<Object*> row = Named(game.world, "Marker");
    // Must stop the test on a mismatch, because the loop below indexes five elements.
    ASSERT_EQ(row.size(), 5u);
    // Five markers a unit apart, from x = 22 to 26 at height 6. Exact comparison works because a
    // marker has no body and so never falls.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(row[i]->Position(), Vec2(22.0f + i, 6)) << i;

    // Takes two frames, about 0.03 seconds, so this entry falls well inside the cooldown.
    enter();
    ASSERT_LT(game.world.Time() - firstEntry, 3);
    EXPECT_EQ(Count(game.world, "Marker"), 5) << "cooling down";

    game.StepUntil([&] { return game.world.Time() - firstEntry > 3.05f; }, 4 * Second);
    enter();
    EXPECT_EQ(Count(game.world, "Marker"), 10) << "a full row again";
    EXPECT_TRUE(logs.errors.empty());
}

// ---------------------------------------------------------------------------------------------------------------
// Hazards

/// A spawner dropping markers at [40, 10.6]; `extra` adds fields to its component.
std::string HazardScene(const std::string& type, const std::string& extra = "") {
    // The type is used twice: in lower case for the template's file name and as given for the
    // component. Since `extra` is pasted right after the prefab's name, it has to begin with a
    // comma.
    return fmt::format(R"(include: [flat.yaml]
objects:
  - template: templates/spawners/{}-spawner.yaml
    name: Spawner
    position: [40, 10.6]
    components: [{{ type: {}Spawner, hazardPrefab: marker.yaml{} }}]
)",
                       type == "Hazard" ? "hazard" : "wood", type, extra);
}

struct Hazards : ::testing::Test {
    LogCapture logs;
    // Each test loads one of these scenes. The plain wood scene sets range and lifetime to zero,
    // so drops come without the player near and stay to be counted; the ranged one keeps the
    // template's own values.
    GameWorld game{1,
                   {{"hazard.yaml", HazardScene("Hazard")},
                    {"wood.yaml", HazardScene("Wood", ", activeRange: 0, hazardLifetime: 0")},
                    {"wood-ranged.yaml", HazardScene("Wood")},
                    {"marker.yaml", Marker}}};
    int drops() { return Count(game.world, "Marker"); }
};

TEST_F(Hazards, ASeriesDropsSixAndAStartDuringItChangesNothing) {
    game.Load("hazard.yaml");
    game.Step();
    auto& spawner = *game.world.FindByPath("Spawner")->Get<HazardSpawner>();
    EXPECT_EQ(drops(), 0) << "nothing before it is started";
    spawner.ActivateSpawner();
    EXPECT_EQ(drops(), 1) << "the first at once";
    game.Step(Second);
    // A second start, one second into the series. If it restarted the series, the end would come
    // near four seconds instead of three, and the time check below would catch it.
    spawner.ActivateSpawner();
    game.StepUntil([&] { return !spawner.IsSpawning(); }, 4 * Second);
    EXPECT_EQ(drops(), 6);
    EXPECT_NEAR(game.world.Time(), 3, 0.05f) << "the series ends three seconds after its start";
    game.Step(2 * Second);
    EXPECT_EQ(drops(), 6);

    spawner.ActivateSpawner();
    EXPECT_EQ(drops(), 7) << "started again once it is over";
    // The point may differ from drop to drop, so any of the three is accepted: the spawner's own x
    // and three units to either side.
    for (Object* drop : Named(game.world, "Marker")) {
        float x = drop->Position().x;
        EXPECT_TRUE(x == 37 || x == 40 || x == 43) << x;
        EXPECT_FLOAT_EQ(drop->Position().y, 10.6f);
    }
}

TEST_F(Hazards, EachDropIsMarkedOnTheGroundBelowItsPointForAWhile) {
    game.Load("hazard.yaml");
    game.Step();
    game.world.FindByPath("Spawner")->Get<HazardSpawner>()->ActivateSpawner();
    std::vector<Object*> marks = Named(game.world, "Warning");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->Position(), Vec2(Named(game.world, "Marker")[0]->Position().x, 0.2f)) << "at groundY";
    // A Ref turns false once its object is removed, whereas a raw pointer would be left dangling.
    // It also follows this one mark while later drops add their own.
    Ref<Object> first = marks[0];
    // 1.2 seconds is 72 frames: the mark must still be there after 70 and be gone after 73.
    game.Step(static_cast<int>(1.2f * Second) - 2);
    EXPECT_TRUE(first);
    game.Step(3);
    EXPECT_FALSE(first) << "gone after its lifetime";
}

TEST_F(Hazards, TheEndlessSpawnerRunsWhileActiveAndNeverStartsAgain) {
    game.Load("wood.yaml");
    game.Step();
    Object& object = *game.world.FindByPath("Spawner");
    float interval = object.Get<WoodSpawner>()->spawnInterval;
    // Stopping half an interval past the third repeat leaves room for rounding on both sides:
    // drops at 0, 1, 2 and 3 intervals make four.
    game.Step(static_cast<int>(interval * 3.5f * Second));
    EXPECT_EQ(drops(), 4) << "one at once, then one every interval";
    // Off and on again with no frame between, so even the briefest deactivation has to end the
    // loop for good.
    object.SetActive(false);
    object.SetActive(true);
    game.Step(5 * Second);
    EXPECT_EQ(drops(), 4) << "its loop ended with the deactivation";
}

// The level's rain waits for the dinosaur to come near, and a drop that never ends by itself (a rock over
// open water) is taken away after the hazard's lifetime.
TEST_F(Hazards, TheRainFallsOnlyNearTheDinosaurAndClearsWhatFindsNoGround) {
    game.Load("wood-ranged.yaml");
    game.WaitUntilReady();
    auto& spawner = *game.world.FindByPath("Spawner")->Get<WoodSpawner>();
    ASSERT_GT(spawner.activeRange, 0) << "the template gives a range";
    ASSERT_LT(spawner.activeRange, 40) << "the start is out of it";
    game.Step(3 * Second);
    EXPECT_EQ(drops(), 0) << "nothing while the dinosaur is far";

    game.PlacePlayer({40, StandingY});
    // Stops on the first frame with a drop, which is why exactly one is expected next.
    game.StepUntil([&] { return drops() > 0; }, 2 * Second);
    ASSERT_EQ(drops(), 1);
    Ref<Object> first = Named(game.world, "Marker")[0];
    game.Step(static_cast<int>(spawner.hazardLifetime * Second) + 2);
    EXPECT_FALSE(first) << "gone after its lifetime";
    // The most drops that can be alive together. With a lifetime of 5 and an interval of 2, for
    // example, the division truncates to 2 and the bound is 3: drops aged 0, 2 and 4.
    int most = static_cast<int>(spawner.hazardLifetime / spawner.spawnInterval) + 1;
    EXPECT_LE(drops(), most) << "the drops do not pile up";

    game.PlacePlayer({0, StandingY});
    // One whole lifetime after leaving, even the last drop has expired, so anything still counted
    // would have been dropped with the player away.
    game.Step(static_cast<int>(spawner.hazardLifetime * Second) + 2);
    EXPECT_EQ(drops(), 0) << "the rain stops once the dinosaur has gone";
}

TEST(FallingRock, HurtsTheDinosaurItFallsOnAndBreaksOnTheGround) {
    LogCapture logs;
    GameWorld game;
    game.Load("spawners.yaml");
    game.WaitUntilReady();
    game.PlacePlayer({100, StandingY}); // under the endless spawner's middle point
    int health = PlayerManager::instance()->Health();
    // StepUntil gives a negative result when time runs out, so this demands a hit within 15
    // seconds. The wait is generous because not every rock need fall at the middle point.
    ASSERT_GE(game.StepUntil([&] { return PlayerManager::instance()->Health() < health; }, 15 * Second), 0);
    game.StepUntil([&] { return Count(game.world, "RockBurst") > 0; }, 3 * Second);
    EXPECT_GT(Count(game.world, "RockBurst"), 0);
    game.Step(5 * Second);
    // The spawner is still running, so a rock or two may be in the air; more would mean that
    // landed rocks remain.
    EXPECT_LE(Count(game.world, "FallingRock"), 2) << "the rocks break: they do not pile up";
}

} // namespace
} // namespace ff::test
