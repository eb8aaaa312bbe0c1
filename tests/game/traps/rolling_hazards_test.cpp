// The rolling and swinging hazards of rolling-traps.yaml through their real templates: the boulder run and
// its despawn zone, the lone boulder between walls, the fire ball, the lava lamp and the spiked ball, and a
// real dinosaur running through each.
#include "engine/audio/world_audio.h"
#include "engine/physics/body.h"
#include "engine/physics/hinge.h"
#include "engine/scene/object.h"
#include "game/core/PlayerManager.h"
#include "game/environment/Breakable.h"
#include "game/spawners/ObjectPool.h"
#include "game/traps/DestroyZone.h"
#include "game/traps/LavaLamp.h"
#include "game/traps/Trap_Boulder.h"
#include "game/traps/Trap_GreenFireBall.h"
#include "game/traps/Trap_Spiked_Ball.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ff::test {
namespace {

constexpr int Second = 60;        // frames
constexpr float StandingY = 0.9f; // the player's centre on the flat ground
constexpr float RunX = 40;        // where rolling-traps.yaml puts each thing
constexpr float ZoneX = 60;
constexpr float FireBallX = 80;
constexpr float LavaLampX = 100;
constexpr float SpikedBallX = 120;
constexpr float BoulderStartX = 148;
constexpr float LeftWallX = 141;  // the face of the left wall
constexpr float RightWallX = 156; // the face of the right wall

// Counts objects of one name, passing over those already marked for removal but still in the list.
// With activeOnly false it takes in the inactive ones too, such as boulders waiting in the pool.
int CountNamed(const World& world, const std::string& name, bool activeOnly = true) {
    return static_cast<int>(std::count_if(world.Objects().begin(), world.Objects().end(), [&](auto& object) {
        return !object->IsBeingRemoved() && object->Name() == name &&
               (!activeOnly || object->ActiveInHierarchy());
    }));
}

// Inactive objects count as well, so a pool that kept growing would show here just as stray
// effects would.
int Live(const World& world) {
    return static_cast<int>(std::count_if(world.Objects().begin(), world.Objects().end(),
                                          [](auto& object) { return !object->IsBeingRemoved(); }));
}

// GoogleTest builds a new fixture and calls SetUp for each test, so every one starts from a
// freshly loaded scene with the dinosaur ready. As logs is declared before game, it captures from
// the world's construction on.
struct Rolling : ::testing::Test {
    LogCapture logs;
    GameWorld game;
    void SetUp() override {
        game.Load("rolling-traps.yaml");
        game.WaitUntilReady();
    }
    template <typename T> T& At(const std::string& path) {
        Object* object = game.world.FindByPath(path);
        if (!object || !object->Get<T>()) throw std::logic_error("nothing of that kind at " + path);
        return *object->Get<T>();
    }
    int health() { return PlayerManager::instance()->Health(); }
    // Taking the commands empties the queue: each call lists the clips started since the last, and
    // a bare call serves to discard them.
    std::vector<std::string> Played() {
        std::vector<std::string> clips;
        for (auto& command : game.world.FindSystem<WorldAudio>()->TakeCommands())
            if (command.kind == SoundCommand::Kind::Play) clips.push_back(command.clip);
        return clips;
    }
    /// The lone boulder put at (x, y), at rest, facing right and ready to roll.
    Trap_Boulder& LoneBoulder(float x, float y) {
        auto& boulder = At<Trap_Boulder>("LoneBoulder");
        boulder.GetObject().SetPosition({x, y});
        // Mirroring and facingDirection are separate values, so both are set to the right; a
        // boulder turned earlier would otherwise roll one way and look the other.
        boulder.GetObject().SetMirrored(false);
        boulder.GetObject().Get<Body>()->SetVelocity({0, 0});
        boulder.facingDirection = 1;
        // Ends any pause left from a turn at a wall, which would hold the boulder still.
        boulder.idleTimeCounter = 0;
        return boulder;
    }
    static bool Has(const std::vector<std::string>& clips, const std::string& clip) {
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }
};

// ---------------------------------------------------------------------------------------------------------------
// Boulders

TEST_F(Rolling, BouldersSmashTheCrateAndTheTrapAndGoBackToThePoolThroughTheZone) {
    auto& pool = At<ObjectPool>("BoulderRun");
    // A Ref tests false once its object is gone, so the waits below can ask it whether the crate
    // has been smashed. A plain pointer would be left dangling.
    Ref<Object> crate = game.world.FindByPath("Crate");
    Ref<Object> block = game.world.FindByPath("SpikeBlock");
    ASSERT_EQ(CountNamed(game.world, "Boulder"), 1) << "one out at start-up";
    Object* first = nullptr;
    // The pool's waiting boulders have the same name, so the active one is picked; the count just
    // above proves there is exactly one.
    for (auto& object : game.world.Objects())
        if (object->Name() == "Boulder" && object->ActiveInHierarchy()) first = object.get();
    ASSERT_NE(first, nullptr);
    Ref<Object> boulder = first;

    // It reaches the crate (x = 50) and the block (x = 54) rolling, and breaks both on its way.
    ASSERT_GE(game.StepUntil([&] { return !crate; }, 4 * Second), 0) << "the crate is smashed";
    ASSERT_GE(game.StepUntil([&] { return !block; }, 2 * Second), 0) << "the spike block is smashed";
    // Read on the frame the block goes, so a boulder stopped or thrown back by the break would
    // fail.
    EXPECT_GT(boulder->Get<Body>()->Velocity().x, 3) << "and rolls on";

    // Going back to the pool is seen as the object turning inactive, not as its removal, which is
    // why the boulder can still be asked for its position afterwards.
    ASSERT_GE(game.StepUntil([&] { return !boulder->ActiveInHierarchy(); }, 4 * Second), 0);
    EXPECT_NEAR(boulder->Position().x, ZoneX, 1.5f) << "taken back at the zone";
    EXPECT_EQ(CountNamed(game.world, "BoulderCrumble"), 1) << "crumbling away as it goes";
    EXPECT_GE(pool.Queued(), 1u);
    EXPECT_TRUE(logs.errors.empty());
}

TEST_F(Rolling, TenMinutesOfBouldersLeaveTheWorldNoFuller) {
    game.Step(30 * Second); // the stream settles: boulders in flight, effects coming and going
    // The baseline is taken after the settling time, since the count still rises while the first
    // boulders are on their way.
    int settled = Live(game.world);
    int most = 0;
    for (int minute = 0; minute < 10; ++minute) {
        game.Step(60 * Second);
        // The highest of ten samples, one a minute. A single object leaked each minute would end
        // ten above the baseline, well past the two allowed.
        most = std::max(most, Live(game.world));
    }
    EXPECT_LE(most, settled + 2) << "settled at " << settled; // an effect or two may be mid-life
    EXPECT_LE(CountNamed(game.world, "Boulder", false), 5) << "the pool's four and at most one more";
    EXPECT_TRUE(logs.errors.empty());
}

TEST_F(Rolling, TheZoneTakesOnlyTaggedThingsAndABoulderWithoutItsEffectStillGoesBack) {
    // Half a unit from the zone's centre, for five frames: time enough to be taken if the zone
    // took everything.
    game.PlacePlayer({ZoneX + 0.5f, StandingY});
    game.Step(5);
    EXPECT_TRUE(game.PlayerObject()->ActiveInHierarchy()) << "the dinosaur is not a boulder";
    // Moved to x = 30, left of where the run begins, so the dinosaur is not in the boulders' way.
    game.PlacePlayer({ZoneX - 30, StandingY});

    // A boulder that lacks its despawn effect warns, makes none and goes back all the same.
    std::vector<Ref<Object>> out;
    for (auto& object : game.world.Objects())
        if (object->Name() == "Boulder") {
            // Cleared on the waiting boulders as well as the rolling ones, so that none of those
            // present can make an effect and upset the count of 0 below.
            object->Get<Trap_Boulder>()->despawnEffect = {};
            if (object->ActiveInHierarchy()) out.push_back(object.get());
        }
    ASSERT_FALSE(out.empty());
    ASSERT_GE(game.StepUntil([&] { return !out.front()->ActiveInHierarchy(); }, 8 * Second), 0);
    EXPECT_EQ(CountNamed(game.world, "BoulderCrumble"), 0);
    EXPECT_NE(
        std::find(logs.others.begin(), logs.others.end(), "Despawn effect or position is not assigned."),
        logs.others.end());
    // The spawner must outlive the boulder that goes back without its effect.
    EXPECT_FALSE(game.world.FindByPath("BoulderRun")->IsBeingRemoved());
}

TEST_F(Rolling, ABoulderTurnsAtAWallOnlyOnTheGroundAndWaitsThereStill) {
    // Dropped beside the wall, it does not turn in the air, only once it is down.
    auto& boulder = LoneBoulder(RightWallX - 1, 2.6f);
    Object& self = boulder.GetObject();
    Body& body = *self.Get<Body>();
    // One step brings groundDetected up to date with the new height; until then it holds what was
    // found at the old place.
    game.Step();
    EXPECT_FALSE(boulder.groundDetected);
    int frames = game.StepUntil([&] { return boulder.facingDirection == -1; }, 2 * Second);
    ASSERT_GE(frames, 0);
    EXPECT_TRUE(boulder.groundDetected);
    // At rest the centre is at 0.75, so below 0.9 means down, or within a hair of it.
    EXPECT_LT(self.Position().y, 0.9f) << "on the ground when it turned";
    EXPECT_TRUE(self.Mirrored()) << "it faces the way it will roll";

    // Still on both axes for the pause, then off to the left.
    for (int frame = 0; frame < 2 * Second - 2; ++frame) {
        // The pause lasts two seconds. Its last two frames are left out here and four more are
        // stepped below, so a pause one or two frames off still passes.
        game.Step();
        ASSERT_EQ(body.Velocity(), Vec2(0, 0)) << "frame " << frame;
    }
    game.Step(4);
    // The speed is exact because the boulder rolls at its set speed, with the sign giving the
    // direction.
    EXPECT_FLOAT_EQ(body.Velocity().x, -boulder.speed);
    EXPECT_TRUE(logs.errors.empty());
}

TEST_F(Rolling, WithTheFlipTimerABoulderAlsoTurnsOnTimeWithoutPausing) {
    auto& boulder = LoneBoulder(BoulderStartX, 0.75f);
    boulder.useFlipTimer = true;
    boulder.flipInterval = 0.5f;
    // The running timer is set together with the interval, so the first turn comes after half a
    // second and not after whatever was left on it.
    boulder.flipTimer = 0.5f;
    int turned = game.StepUntil([&] { return boulder.facingDirection == -1; }, Second);
    EXPECT_NEAR(turned, Second / 2, 2);
    game.Step(2);
    EXPECT_FLOAT_EQ(boulder.GetObject().Get<Body>()->Velocity().x, -boulder.speed) << "no pause";
    // Two frames have passed since the turn, so about 28 are expected, which is still within the 2
    // allowed around 30.
    int back = game.StepUntil([&] { return boulder.facingDirection == 1; }, Second);
    EXPECT_NEAR(back, Second / 2, 2);
}

TEST_F(Rolling, ALandingShakesAndSoundsOnlyNearTheDinosaurButAlwaysRaisesDust) {
    auto dust = [&] { return CountNamed(game.world, "BoulderDust"); };
    auto dropAndLand = [&] {
        // Waits for the dust of an earlier landing to clear, otherwise the wait at the end would
        // be met at once by the old cloud.
        game.StepUntil([&] { return dust() == 0; }, Second);
        auto& boulder = LoneBoulder(BoulderStartX, 3);
        // The boulder has to be seen off the ground first, as a landing is the change from air to
        // ground.
        game.Step();
        EXPECT_FALSE(boulder.groundDetected);
        // Discards sounds from before the drop, so what the test reads afterwards belongs to this
        // fall and landing.
        Played();
        return game.StepUntil([&] { return dust() > 0; }, 2 * Second);
    };
    game.PlacePlayer({BoulderStartX - 70, StandingY}); // out of its range
    ASSERT_GE(dropAndLand(), 0) << "dust, far off";
    EXPECT_FALSE(Has(Played(), "boulder_land"));

    // Now at x = 142, inside the walls and six units from the boulder.
    game.PlacePlayer({BoulderStartX - 6, StandingY});
    ASSERT_GE(dropAndLand(), 0) << "dust, near";
    EXPECT_TRUE(Has(Played(), "boulder_land"));
}

// ---------------------------------------------------------------------------------------------------------------
// Fire ball, lava lamp, spiked ball

TEST_F(Rolling, TheFireBallLeapsAgainAtEveryLandingAndRoarsOnlyNearTheDinosaur) {
    auto& ball = At<Trap_GreenFireBall>("FireBall");
    Object& self = ball.GetObject();
    std::vector<int> launches;
    float top = 0;
    game.PlacePlayer({FireBallX - 6, StandingY});
    Played();
    bool heard = false;
    for (int frame = 0; frame < 6 * Second; ++frame) {
        // Read before the step and compared after it: a launch is the frame where the speed goes
        // from falling or still to rising.
        bool wasRising = self.Get<Body>()->Velocity().y > 0;
        game.Step();
        if (!wasRising && self.Get<Body>()->Velocity().y > 0) launches.push_back(frame);
        top = std::max(top, self.Position().y);
        // Once the clip is heard, the short circuit leaves the queue alone; the bare Played()
        // after the second placing empties what gathers.
        heard = heard || Has(Played(), "fireball");
    }
    // Launches about 86 frames apart fit four times into the 360 frames watched.
    ASSERT_GE(launches.size(), 4u);
    for (size_t i = 1; i < launches.size(); ++i)
        EXPECT_NEAR(launches[i] - launches[i - 1], 1.43f * Second, 3) << "a steady beat";
    EXPECT_NEAR(top, 5.4f, 0.4f) << "about five units up";
    EXPECT_TRUE(heard);

    game.PlacePlayer({FireBallX - 60, StandingY});
    Played();
    // Two launches or more fall within three seconds, so silence here is not for want of a leap.
    game.Step(3 * Second);
    EXPECT_FALSE(Has(Played(), "fireball")) << "out of range it bounces in silence";
}

TEST_F(Rolling, TheLavaLampTurnsBackAtEachEndAndFollowsItsPointsWhenTheyMove) {
    auto& lamp = At<LavaLamp>("LavaLamp/Blob");
    Object& blob = lamp.GetObject();
    Object& a = *game.world.FindByPath("LavaLamp/PointA");
    Object& b = *game.world.FindByPath("LavaLamp/PointB");
    // Both start beyond the path's ends, so the first frame replaces them.
    float highest = 0, lowest = 10;
    // Six seconds cover a whole round trip, which takes 264 frames or 4.4 s, so both ends are
    // reached wherever the glob starts.
    for (int frame = 0; frame < 6 * Second; ++frame) {
        game.Step();
        highest = std::max(highest, blob.Position().y);
        lowest = std::min(lowest, blob.Position().y);
    }
    EXPECT_NEAR(highest, b.Position().y, 0.1f);
    EXPECT_NEAR(lowest, a.Position().y, 0.1f);
    EXPECT_NEAR(blob.Position().x, LavaLampX, 0.001f);

    // A point moved in play is where the glob heads the next time it turns toward it.
    ASSERT_GE(game.StepUntil([&] { return lamp.target == a.Position(); }, 5 * Second), 0);
    // Moved while the glob is heading for the other point, so the new place can be taken up at the
    // next turn.
    b.SetPosition({LavaLampX + 3, 3});
    ASSERT_GE(game.StepUntil([&] { return lamp.target == b.Position(); }, 5 * Second), 0);
    ASSERT_GE(game.StepUntil([&] { return glm::distance(blob.Position(), b.Position()) < 0.1f; }, 5 * Second),
              0);
}

TEST_F(Rolling, TheSpikedBallIsPushedRightAndLeftByTurnsAndSwingsOnItsChain) {
    // A world of its own, stepped just once, because the fixture's has already run while the
    // dinosaur appeared and the pushes are timed here from the start.
    GameWorld fresh;
    fresh.Load("rolling-traps.yaml");
    fresh.Step();
    auto& ball = *fresh.world.FindByPath("SpikedBall")->Get<Trap_Spiked_Ball>();
    Object& weight = *fresh.world.FindByPath("SpikedBall/Ball");
    Vec2 pivot = weight.Get<Hinge>()->WorldAnchor();
    EXPECT_NEAR(pivot.y, 5.6f, 0.01f);
    std::vector<int> flips;
    bool right = ball.swingingRight;
    float widest = 0, narrowest = 90;
    float swingTop = 0; // the widest angle within each 4 s
    for (int frame = 1; frame <= 60 * Second; ++frame) {
        fresh.Step();
        // The direction is compared with the frame before, so each change of push is recorded
        // once.
        if (ball.swingingRight != right) flips.push_back(frame);
        right = ball.swingingRight;
        Vec2 at = weight.Position();
        ASSERT_NEAR(glm::distance(at, pivot), 3.5f, 0.03f) << "on its chain, frame " << frame;
        // The angle from hanging straight down, in degrees and positive to the right. A ball 1.75
        // right of the pivot and 3.03 below it is at 30.
        float angle = (1 / DegToRad) * std::atan2(at.x - pivot.x, pivot.y - at.y);
        ASSERT_NEAR(weight.Rotation(), angle, 1.5f) << "the ball and its chain turn with the swing";
        swingTop = std::max(swingTop, std::abs(angle));
        // Four seconds hold one push each way. The peak of each such window is kept, so the checks
        // at the end compare whole swings, not the moments when the ball passes the bottom.
        if (frame % (4 * Second) == 0) {
            widest = std::max(widest, swingTop);
            narrowest = std::min(narrowest, swingTop);
            swingTop = 0;
        }
    }
    // Asserted, not expected, since the lines below index the first three.
    ASSERT_GE(flips.size(), 3u);
    EXPECT_NEAR(flips[0], 2 * Second, 1);
    EXPECT_NEAR(flips[1], 4 * Second, 1);
    EXPECT_NEAR(flips[2], 6 * Second, 1);
    EXPECT_LT(widest, 80) << "it never swings up over its beam";
    EXPECT_GT(narrowest, 25) << "and never dies down";
}

// ---------------------------------------------------------------------------------------------------------------
// From a level's legend

/// Each hazard by a digit of a level's legend, given only its points and tuning.
const std::string LegendLevel = R"(include: [levels/common.yaml, levels/themes/fern-valley.yaml]
level:
  legend:
    '1': { template: templates/traps/boulder-run.yaml, children: [{ name: DespawnZone, position: [12, 0] }] }
    '2': { template: templates/traps/fire-ball.yaml, components: [{ type: Trap_GreenFireBall, jumpforce: 10 }] }
    '3': { template: templates/traps/lava-lamp.yaml, children: [{ name: PointB, position: [4, 0.6] }] }
    '4': { template: templates/traps/spiked-ball.yaml, components: [{ type: Trap_Spiked_Ball, swingForce: 3 }] }
    '5': { template: templates/traps/boulder.yaml, position: [0, 0.75], components: [{ type: Trap_Boulder, speed: 2 }] }
  sections:
    - at: [-10, -1]
      map: |
        %.....S..1.....2....3.....4....5...%
        ####################################
)";

TEST(RollingLegend, EachHazardStandsWhereItsCharacterIsWithItsTuning) {
    LogCapture logs;
    GameWorld game(1, {{"legend.yaml", LegendLevel}});
    game.Load("legend.yaml");
    game.Step(Second);
    // Finds the first object of a name that is not being removed, wherever it stands in the tree,
    // or null.
    auto find = [&](const std::string& type) -> Object* {
        for (auto& object : game.world.Objects())
            if (object->Name() == type && !object->IsBeingRemoved()) return object.get();
        return nullptr;
    };
    Object* run = find("BoulderRun");
    ASSERT_NE(run, nullptr);
    // Column 9 of the map, and 9 - 9.5 = -0.5.
    EXPECT_EQ(run->Position(), Vec2(-0.5f, 0));
    // The zone's 12 is counted from the run: -0.5 + 12 = 11.5.
    EXPECT_EQ(run->Find("DespawnZone")->Position(), Vec2(11.5f, 0));
    ASSERT_NE(find("GreenFireBall"), nullptr);
    EXPECT_FLOAT_EQ(find("GreenFireBall")->Get<Trap_GreenFireBall>()->jumpforce, 10);
    ASSERT_NE(find("LavaLamp"), nullptr);
    // The lamp is in column 20, so at x = 10.5, and its far point 4 further on.
    EXPECT_EQ(find("LavaLamp")->Find("PointB")->Position(), Vec2(14.5f, 0.6f));
    ASSERT_NE(find("SpikedBall"), nullptr);
    EXPECT_FLOAT_EQ(find("SpikedBall")->Get<Trap_Spiked_Ball>()->swingForce, 3);
    EXPECT_TRUE(find("SpikedBall")->Find("Ball")->Get<Hinge>()->Joined());
    // The run's boulders share this name, so the one from the legend is told apart by its speed of
    // 2.
    Object* boulder = nullptr;
    for (auto& object : game.world.Objects())
        if (object->Name() == "Boulder" && object->Get<Trap_Boulder>()->speed == 2) boulder = object.get();
    ASSERT_NE(boulder, nullptr) << "the lone boulder, apart from the run's";
    EXPECT_TRUE(logs.errors.empty());
}

// ---------------------------------------------------------------------------------------------------------------
// A dinosaur running through

/// A fresh scene in which, `wait` frames after the dinosaur is ready at `fromX`, it runs right to `toX`;
/// whether it got there unhurt.
bool RunsThrough(float fromX, float toX, int wait) {
    LogCapture quiet;
    GameWorld game;
    game.Load("rolling-traps.yaml");
    game.WaitUntilReady();
    game.PlacePlayer({fromX, StandingY});
    // Taken before the wait, so harm done while standing counts as a failed run as well.
    int before = PlayerManager::instance()->Health();
    game.Step(wait);
    game.Key("d", true);
    // Three seconds at most: a runner who is blocked leaves the loop short of toX and the last
    // line answers false.
    for (int frame = 0; frame < 3 * Second && game.PlayerPosition().x < toX; ++frame) {
        game.Step();
        if (PlayerManager::instance()->Health() < before) return false;
    }
    return game.PlayerPosition().x >= toX;
}

/// The longest run of consecutive passing samples, taken every `step` frames over one cycle and wrapping
/// round, in seconds.
float LongestWindow(const std::vector<bool>& passed, int step) {
    int best = 0, run = 0;
    // Two laps over the samples join the end of the cycle to its start. Pass, fail, pass, pass
    // gives a run of three: the last two and the first of the next lap.
    for (size_t i = 0; i < 2 * passed.size(); ++i) {
        run = passed[i % passed.size()] ? run + 1 : 0;
        // Capped at one lap, as samples that all pass would otherwise count double.
        best = std::max(best, std::min(run, static_cast<int>(passed.size())));
    }
    // A run of n samples spans n - 1 steps: seven passes at 6 frames make 36 frames, or 0.6 s.
    // With no pass at all the answer is negative and fails any such minimum.
    return static_cast<float>((best - 1) * step) / Second;
}

TEST(RollingRuns, EachTimedHazardHurtsARunnerSometimesAndLeavesAWindowToRunThrough) {
    struct Case {
        const char* what;
        float x;   // the hazard
        // The time after which the hazard repeats, so waits from 0 up to it meet every phase. The
        // spiked ball's 240 frames are its two pushes of two seconds each.
        int cycle; // frames
    };
    const Case cases[] = {
        {"fire ball", FireBallX, 86},
        {"lava lamp", LavaLampX, 264},
        {"spiked ball", SpikedBallX, 240},
    };
    // Each sample loads a whole scene, so the step sets how long the test takes: 15 runs for the
    // fire ball, 44 for the lava lamp and 40 for the spiked ball.
    constexpr int Step = 6; // frames between samples: 0.1 s
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<bool> passed;
        for (int wait = 0; wait < c.cycle; wait += Step)
            passed.push_back(RunsThrough(c.x - 6, c.x + 4, wait));
        // At least one run must fail, or the window below would prove nothing about timing.
        EXPECT_TRUE(std::find(passed.begin(), passed.end(), false) != passed.end()) << "it hurts a runner";
        EXPECT_GE(LongestWindow(passed, Step), 0.6f);
    }
}

TEST(RollingRuns, ARunnerCatchingUpWithABoulderIsHurtUnlessHeJumpsIt) {
    for (bool jump : {false, true}) {
        SCOPED_TRACE(jump ? "jumping" : "running on");
        LogCapture quiet;
        GameWorld game;
        game.Load("rolling-traps.yaml");
        game.WaitUntilReady();
        game.PlacePlayer({LeftWallX + 2, StandingY});
        auto& boulder = *game.world.FindByPath("LoneBoulder")->Get<Trap_Boulder>();
        Object& self = boulder.GetObject();
        // Set 3.5 units ahead of the dinosaur and at its resting height, so it rolls from the
        // first frame and has no landing to make.
        self.SetPosition({LeftWallX + 5.5f, 0.75f});
        self.SetMirrored(false);
        self.Get<Body>()->SetVelocity({0, 0});
        boulder.facingDirection = 1;
        boulder.idleTimeCounter = 0;
        int before = PlayerManager::instance()->Health();
        game.Key("d", true);
        bool jumped = false;
        for (int frame = 0; frame < Second; ++frame) {
            // Jumps once, on coming within 2.5 units behind the boulder. The distance is to the
            // moving boulder, so the jump comes at the right moment whatever the two speeds are.
            if (jump && !jumped && game.PlayerPosition().x >= self.Position().x - 2.5f) {
                game.Key("space", true);
                jumped = true;
            }
            game.Step();
        }
        // Running on costs exactly one point, so a second hit within the same second would fail
        // too.
        EXPECT_EQ(PlayerManager::instance()->Health(), jump ? before : before - 1);
        if (jump) {
            EXPECT_GT(game.PlayerPosition().x, self.Position().x) << "over it and away";
        }
    }
}

} // namespace
} // namespace ff::test
