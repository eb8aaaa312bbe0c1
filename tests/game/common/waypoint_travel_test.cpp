// The waypoint step and the travel-fade-return cycle that platforms, saws and spinners share.
#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "game/common/WaypointStep.h"
#include "game/environment/MoveBetweenPoints.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ff::test {
namespace {

constexpr float Frame = World::FrameTime;

struct Route {
    GameWorld game;
    Object& mover = game.world.CreateObject("Mover");
    std::vector<Ref<Object>> points;
    explicit Route(const std::vector<Vec2>& at) {
        for (size_t i = 0; i < at.size(); ++i) {
            Object& point = game.world.CreateObject("Point" + std::to_string(i));
            point.SetPosition(at[i]);
            points.emplace_back(&point);
        }
        mover.SetPosition(at.front());
    }
};

TEST(WaypointStep, RestsFirstThenTravelsTheLoopArrivingWithinAMargin) {
    Route route({{0, 0}, {1, 0}});
    WaypointStep step;
    std::string travelled;
    for (int frame = 0; frame < 38; ++frame)
        travelled += step.Advance(route.mover, route.points, 6, 10.5f * Frame, Frame) ? 'T' : '.';
    // Counted as arrived on point 0 at once; ten frames of rest; at a tenth of a unit a frame it arrives
    // within 0.15 of point 1 after nine frames; ten frames of rest; and back the same way.
    EXPECT_EQ(travelled, "T..........TTTTTTTTT..........TTTTTTTT");
    EXPECT_EQ(step.movePointIndex, 1) << "round the loop to point 1 again";
    EXPECT_LT(Distance(route.mover.Position(), {0, 0}), WaypointStep::ArrivalDistance);
}

TEST(WaypointStep, OnePointOrNoRestKeepsTheFlagAsTheRouteSays) {
    struct Case {
        const char* what;
        std::vector<Vec2> points;
        float cooldown; // frames
        const char* flags;
    } cases[] = {
        {"a single point: travelling for one frame after each rest", {{3, 3}}, 3.5f, "T...T...T..."},
        {"no rest: always travelling", {{0, 0}, {5, 0}}, 0, "TTTTTTTTTTTT"},
    };
    for (const Case& c : cases) {
        Route route(c.points);
        WaypointStep step;
        std::string flags;
        for (int frame = 0; frame < 12; ++frame)
            flags += step.Advance(route.mover, route.points, 6, c.cooldown * Frame, Frame) ? 'T' : '.';
        EXPECT_EQ(flags, c.flags) << c.what;
    }
}

TEST(WaypointStep, RulesForSawsTestArrivalAtRestAndRunBackAndForth) {
    // Written per frame: the index approached after the frame, and '|' where the route turned an end.
    struct Case {
        const char* what;
        std::vector<Vec2> points;
        float cooldown; // frames
        WaypointStep::Rules rules;
        const char* trace;
    } cases[] = {
        {"arriving while resting on one point: the rest never ends",
         {{3, 3}},
         2.5f,
         {.arriveWhileResting = true},
         "0T0.0.0.0.0.0.0."},
        // Each leg of 0.3 takes three frames of 0.1 (the third lands within 0.15); the far end is taken
        // twice, as is point 0, each time turning.
        {"back and forth over three points",
         {{0, 0}, {0.3f, 0}, {0.6f, 0}},
         0,
         {.arrivalDistance = 0.15f, .backAndForth = true},
         "1|T1T2T2T2T2|T1T1T0T0T0T1|T"},
        {"back and forth on one point: both ends every frame",
         {{3, 3}},
         0,
         {.backAndForth = true},
         "0||T0||T0||T0||T"},
    };
    for (const Case& c : cases) {
        Route route(c.points);
        WaypointStep step;
        std::string trace;
        while (trace.size() < std::string(c.trace).size()) {
            auto result = step.Step(route.mover, route.points, 6, c.cooldown * Frame, Frame, c.rules);
            trace += std::to_string(step.movePointIndex) +
                     std::string(static_cast<size_t>(result.turns), '|') + (result.travelled ? "T" : ".");
        }
        EXPECT_EQ(trace, c.trace) << c.what;
    }
}

TEST(TravelFadeCycle, WithItsPointsTogetherItNeverTravelsButFadesOutAndInAgain) {
    LogCapture logs;
    const std::string scene = R"(
include: [flat.yaml]
objects:
  - name: A
    position: [5, 4]
  - name: B
    position: [5.05, 4]
  - name: Leaf
    position: [5, 4]
    components:
      - { type: MoveBetweenPoints, pointA: /A, pointB: /B, speed: 2, fadeTime: 1, stopDuration: 0.5 }
      - { type: Sprite, sprite: level-props/drift-log }
      - { type: Body, bodyType: kinematic }
)";
    GameWorld game(1, {{"leaf.yaml", scene}});
    game.Load("leaf.yaml");
    Object& leaf = *game.world.FindByPath("Leaf");
    Sprite& sprite = *leaf.Get<Sprite>();
    float lowest = 1;
    int fadedOut = 0;
    for (int frame = 0; frame < 6 * 60; ++frame) { // a cycle is a 0.5 s stop and two 1 s fades
        game.Step();
        ASSERT_EQ(leaf.Get<Body>()->Velocity(), Vec2(0, 0)) << "frame " << frame;
        if (sprite.colour.a < 0.02f && lowest >= 0.02f) ++fadedOut;
        lowest = sprite.colour.a;
    }
    EXPECT_EQ(fadedOut, 2);
    EXPECT_EQ(leaf.Position(), Vec2(5, 4));
    EXPECT_TRUE(logs.errors.empty()) << logs.errors.front();
}

} // namespace
} // namespace ff::test
