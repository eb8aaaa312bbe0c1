// Every kind of platform of platforms.yaml through its real template: riding the waypoint platforms, the lava
// raft's phases, the drifting log, crumbling and coming back, sinking ground and the plank walk.
#include "engine/animation/animator.h"
#include "engine/audio/world_audio.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "game/environment/CrumblingPlatform.h"
#include "game/environment/FallingGround.h"
#include "game/environment/LavaUpDownPlatform.h"
#include "game/environment/WaypointPlatform.h"
#include "game/player/Player.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace ff::test {
namespace {

// Loads a scene of platforms, sets the dinosaur on one and steps the world frame by frame,
// comparing positions, parent, sounds and camera shakes with what that platform should do. A
// carried dinosaur is a child of its platform, so the tests read Parent() to see whether it is
// held and the offset between the two to see whether it drifts. Sounds come from a queue that
// empties on reading, while shakes come from a running total, so a test clears the first and takes
// differences of the second. Times are counted in frames, 60 to the second.
constexpr int Second = 60; // frames
constexpr float CentreAboveFeet = 0.9f;
constexpr int SettleFrames = 10;       // for a dinosaur put down to touch what is under it and land
constexpr float RideTolerance = 0.02f; // units a rider may drift from its place on the platform

struct Platforms : ::testing::Test {
    // Declared before the world, so it is there before the world is built and outlives it.
    LogCapture logs;
    GameWorld game;
    WorldAudio* audio = nullptr;

    void SetUp() override {
        game.Load("platforms.yaml");
        game.WaitUntilReady();
        audio = game.world.FindSystem<WorldAudio>();
    }
    // An error logged at any point in a test fails it here. The message reads the first error only
    // when the check fails, so front() is not reached on an empty list.
    void TearDown() override { EXPECT_TRUE(logs.errors.empty()) << logs.errors.front(); }

    Object& At(const std::string& path) {
        Object* object = game.world.FindByPath(path);
        // A wrong path ends the test with that path in the message, so callers can use the
        // reference without a null check.
        if (!object) throw std::logic_error("nothing at " + path);
        return *object;
    }
    Player& player() { return game.PlayerComponent(); }
    Object& dino() { return *game.PlayerObject(); }
    /// Puts the dinosaur on the top of `platform` (its position is its top) and lets it settle there.
    void StandOn(Object& platform, float dx = 0) {
        // The centre goes 0.95 above the top, which leaves the feet 0.05 clear of it, so the
        // dinosaur comes down on the platform instead of starting inside it.
        game.PlacePlayer(platform.Position() + Vec2(dx, CentreAboveFeet + 0.05f));
        game.Step(SettleFrames);
    }
    /// The clips started since the last call.
    std::vector<std::string> Played() {
        std::vector<std::string> clips;
        for (auto& command : audio->TakeCommands())
            if (command.kind == SoundCommand::Kind::Play) clips.push_back(command.clip);
        return clips;
    }
    // Empties the queue of every clip, not only the one asked for. To count two clips over the
    // same stretch, call Played() once and count in its result; a second Plays() would find the
    // queue already drained.
    int Plays(const std::string& clip) {
        auto clips = Played();
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }
    // A total that is not reset on reading: take it before and after, and subtract.
    int Shakes() { return game.world.FindSystem<CameraRig>()->ImpulsesReceived(); }
    // Returns two frames after the key goes down, with the key released. The dinosaur may not yet
    // count as off the ground, so callers that need it in the air step on or wait for that.
    void Jump() {
        game.Key("space", true);
        game.Step(2);
        game.Key("space", false);
    }
};

TEST_F(Platforms, TheDinosaurRidesEachWaypointPlatformWithoutDriftingOrLandingAgain) {
    struct Case {
        const char* platform;
        Vec2 travel; // from its first point to its second
    } cases[] = {{"Moving/Platform", {6, 0}}, {"UpDown/Platform", {0, 6}}, {"Stretched/Platform", {6, 0}}};
    for (const Case& c : cases) {
        Object& platform = At(c.platform);
        StandOn(platform);
        ASSERT_EQ(dino().Parent(), &platform) << c.platform;
        // Clears the landing that StandOn caused, so that the count after the ride shows only
        // landings made during it.
        Plays("land");
        bool mirrored = dino().WorldMirrored();
        int facing = player().FacingDirection();
        // The rider's offset from the platform at the start; every frame of the ride is measured
        // against it, so the platform's own travel cancels out.
        Vec2 place = dino().Position() - platform.Position();
        Vec2 start = platform.Position();
        float farthest = 0;
        for (int frame = 0; frame < 7 * Second; ++frame) { // there and back, with the rests
            game.Step();
            Vec2 drift = dino().Position() - platform.Position() - place;
            ASSERT_LT(Length(drift), RideTolerance) << c.platform << ", frame " << frame;
            ASSERT_TRUE(player().isGrounded) << c.platform << ", frame " << frame;
            farthest = std::max(farthest, Distance(start, platform.Position()));
        }
        // Guards the drift checks, which a platform standing still would pass as well. A route of
        // 6 units must show a reach of more than 5.5.
        EXPECT_GT(farthest, Length(c.travel) - 0.5f) << c.platform << " did not travel its route";
        EXPECT_EQ(Plays("land"), 0) << c.platform;
        EXPECT_EQ(dino().WorldMirrored(), mirrored) << c.platform;
        EXPECT_EQ(player().FacingDirection(), facing) << c.platform;
        // A child takes on its parent's scale, so riding a scaled platform could stretch the
        // dinosaur unless that is undone.
        EXPECT_EQ(dino().LossyScale(), Vec2(1, 1)) << c.platform << " changed the dinosaur's size";
    }
}

TEST_F(Platforms, AJumpLeavesAMovingPlatformMidRide) {
    Object& platform = At("UpDown/Platform");
    StandOn(platform);
    auto& updown = *platform.Get<WaypointPlatform>();
    // Waits until the timer is half a second past zero, so that the jump comes while the platform
    // moves and not while it rests.
    ASSERT_GE(game.StepUntil([&] { return updown.CooldownTimer() < -0.5f; }, 4 * Second), 0) << "under way";
    float before = dino().Position().y - platform.Position().y;
    Jump();
    game.Step(8);
    EXPECT_EQ(dino().Parent(), nullptr);
    // Measured against the platform, because the platform may be moving up or down during the
    // jump.
    EXPECT_GT(dino().Position().y - platform.Position().y, before + 1) << "up and away";
    EXPECT_GE(game.StepUntil([&] { return player().isGrounded; }, 3 * Second), 0);
}

TEST_F(Platforms, PausingOnAPlatformChangesNothing) {
    for (const char* path : {"Moving/Platform", "UpDown/Platform", "Drift/Log", "Sinking"}) {
        Object& platform = At(path);
        StandOn(platform);
        // A waypoint platform rests before it sets off, and the check after the pause needs it
        // moving within a quarter of a second. The log and the sinking ground have no such timer
        // and are taken as they are.
        if (auto* waypoints = platform.Get<WaypointPlatform>()) {
            ASSERT_GE(game.StepUntil([&] { return waypoints->CooldownTimer() < -0.3f; }, 4 * Second), 0)
                << path;
        }
        Vec2 platformAt = platform.Position(), dinoAt = dino().Position();
        game.world.SetTimeScale(0);
        // Frames still run at time scale 0; only game time stands still. The positions must then
        // match exactly, with no tolerance.
        game.Step(Second);
        EXPECT_EQ(platform.Position(), platformAt) << path;
        EXPECT_EQ(dino().Position(), dinoAt) << path;
        // The same world serves the next platform in the list, which could not settle or move with
        // time still stopped.
        game.world.SetTimeScale(1);
        game.Step(Second / 4);
        EXPECT_NE(platform.Position(), platformAt) << path << " goes on after the pause";
        // The offset now less the offset before the pause: both may have moved, but not apart.
        EXPECT_LT(Length(dino().Position() - platform.Position() - (dinoAt - platformAt)), RideTolerance)
            << path;
    }
}

// Stands outside the fixture because the start delay is timed from the load, and the fixture's
// WaitUntilReady could use up part of it. It therefore checks the log for errors itself at the
// end.
TEST(LavaPlatform, GoesThroughItsPhasesAndCarriesOnlyFromTheBottomUp) {
    LogCapture logs;
    GameWorld game;
    game.Load("platforms.yaml");
    Object& raft = *game.world.FindByPath("Lava/Platform");
    auto& lava = *raft.Get<LavaUpDownPlatform>();
    Object& flow = *raft.Find("LavaFlow");
    Object& base = *game.world.FindByPath("Lava/Point1/LavaBase");
    auto falling = [&] { return raft.Get<Animator>()->GetBool("isFalling"); };
    // The raft starts at its upper point, and the lower one lies 6 units beneath it.
    const float top = raft.Position().y, bottom = top - 6;
    game.Step();
    EXPECT_TRUE(flow.ActiveSelf());
    EXPECT_FALSE(base.ActiveSelf());

    int delay = game.StepUntil([&] { return lava.HasStarted(); }, 3 * Second);
    EXPECT_NEAR(delay, 2 * Second, 2) << "the start delay";
    EXPECT_FLOAT_EQ(raft.Position().y, top);
    // The index names the point the raft heads for next, and it changes on arrival. So 1 means it
    // has reached the top and will go down, and 0 means it has reached the bottom and will go up;
    // the waits below use this to catch each arrival.
    EXPECT_EQ(lava.MovePointIndex(), 1) << "arrived at once at point 0, resting there first";

    ASSERT_GE(game.StepUntil([&] { return raft.Position().y < top - 1; }, 3 * Second), 0);
    EXPECT_FALSE(flow.ActiveSelf()) << "descending";
    EXPECT_FALSE(base.ActiveSelf());
    EXPECT_TRUE(falling());

    ASSERT_GE(game.StepUntil([&] { return lava.MovePointIndex() == 0; }, Second), 0);
    game.Step(2);
    EXPECT_FLOAT_EQ(raft.Position().y, bottom);
    EXPECT_TRUE(flow.ActiveSelf()) << "resting at the bottom";
    EXPECT_FALSE(base.ActiveSelf());
    EXPECT_FALSE(falling());

    // Standing on it at the bottom: carried, with the bubbling heard but not restarted every frame.
    game.WaitUntilReady();
    game.PlacePlayer({raft.Position().x, bottom + CentreAboveFeet + 0.05f});
    game.Step(SettleFrames);
    Object& dino = *game.PlayerObject();
    EXPECT_EQ(dino.Parent(), &raft);
    auto& audio = *game.world.FindSystem<WorldAudio>();
    // Drops the sounds made before and during the settling, so the bubbles counted are those from
    // here until the raft has risen one unit.
    audio.TakeCommands();
    ASSERT_GE(game.StepUntil([&] { return raft.Position().y > bottom + 1; }, 3 * Second), 0);
    int bubbles = 0;
    for (auto& command : audio.TakeCommands())
        if (command.kind == SoundCommand::Kind::Play && command.clip == "lava_bubble") ++bubbles;
    EXPECT_GE(bubbles, 1);
    EXPECT_LE(bubbles, 4) << "once per bubbling, not once per frame";
    EXPECT_TRUE(base.ActiveSelf()) << "rising";
    EXPECT_TRUE(flow.ActiveSelf());
    EXPECT_EQ(dino.Parent(), &raft);

    ASSERT_GE(game.StepUntil([&] { return lava.MovePointIndex() == 1; }, Second), 0);
    game.Step(2);
    EXPECT_FLOAT_EQ(raft.Position().y, top);
    EXPECT_EQ(dino.Parent(), nullptr) << "let go at the top";
    EXPECT_TRUE(base.ActiveSelf()) << "the base stays on through the later rests at the top";
    EXPECT_TRUE(logs.errors.empty()) << logs.errors.front();
}

TEST_F(Platforms, TheDriftingLogCarriesTheDinosaurAndLeavesItBehindWhenItFades) {
    Object& log = At("Drift/Log");
    Object& pointB = At("Drift/PointB");
    StandOn(log);
    ASSERT_NE(dino().Parent(), nullptr);
    Vec2 place = dino().Position() - log.Position();
    for (int frame = 0; frame < Second; ++frame) {
        game.Step();
        ASSERT_LT(Length(dino().Position() - log.Position() - place), RideTolerance) << "frame " << frame;
    }
    EXPECT_GT(log.Get<Body>()->Velocity().x, 0) << "drifting toward B";
    ASSERT_GE(game.StepUntil([&] { return Distance(log.Position(), pointB.Position()) < 0.2f; }, 6 * Second),
              0);
    auto* sprite = log.Get<Sprite>();
    // Having come within 0.2 of B, the log is next found more than a unit from it, which marks its
    // return to A. A dinosaur still held would have gone back with it, which the check on its x
    // rules out.
    ASSERT_GE(game.StepUntil([&] { return Distance(log.Position(), pointB.Position()) > 1; }, 3 * Second), 0);
    EXPECT_LT(sprite->colour.a, 0.1f) << "back at A, fading in";
    EXPECT_GT(dino().Position().x, pointB.Position().x - 2) << "left where the log faded";
    EXPECT_EQ(dino().Parent(), nullptr);
}

TEST_F(Platforms, ACrumblingPlatformGoesASecondAfterTheLandingAndIsBackAfterFour) {
    for (const char* holder : {"Falling", "Castle"}) {
        Object& platform = At(std::string(holder) + "/Platform");
        Vec2 where = platform.Position();
        int shakes = Shakes();
        // Empties the queue before the landing, so the single crack and crumble counted at the end
        // belong to this platform's one fall.
        Played();
        StandOn(platform, 0.3f);
        auto& crumbling = *platform.Get<CrumblingPlatform>();
        ASSERT_TRUE(crumbling.IsFalling()) << holder;
        // Read after StandOn has stepped its settle frames, so the delay measured from here comes
        // out short of the full second by the frames since the touch. That is why 40 to 60 frames
        // are accepted and not exactly 60.
        uint64_t landed = game.world.Frame(); // a few frames after the landing, once at rest
        ASSERT_GE(game.StepUntil([&] { return !platform.ActiveSelf(); }, 2 * Second), 0) << holder;
        uint64_t gone = game.world.Frame();
        game.Step(3);
        EXPECT_LE(gone - landed, uint64_t{Second}) << holder;
        EXPECT_GE(gone - landed, uint64_t{Second - 20}) << holder;
        EXPECT_FALSE(player().isGrounded) << holder << ": the dinosaur falls";
        ASSERT_GE(game.StepUntil([&] { return platform.ActiveSelf(); }, 4 * Second), 0) << holder;
        // Counted from the frame it vanished, so the three frames stepped in between are included:
        // 180 frames, give or take two. With the second before the fall, that makes four from the
        // landing.
        EXPECT_NEAR(static_cast<float>(game.world.Frame() - gone), 3 * Second, 2) << holder << " is gone 3 s";
        EXPECT_EQ(platform.Position(), where) << holder;
        EXPECT_FALSE(crumbling.IsFalling()) << holder;
        auto clips = Played();
        EXPECT_EQ(std::count(clips.begin(), clips.end(), "platform_crack"), 1) << holder;
        EXPECT_EQ(std::count(clips.begin(), clips.end(), "platform_crumble"), 1) << holder;
        // Only the platform under Castle shakes the camera, and once; the other must leave the
        // total unchanged.
        EXPECT_EQ(Shakes() - shakes, std::string(holder) == "Castle" ? 1 : 0)
            << holder << ": the burst shakes";
    }
}

TEST_F(Platforms, ASecondLandingDuringTheDelayChangesNothing) {
    Object& platform = At("Falling/Platform");
    StandOn(platform, 0.3f);
    uint64_t landed = game.world.Frame();
    Jump();
    ASSERT_GE(game.StepUntil([&] { return !player().isGrounded; }, Second / 2), 0);
    ASSERT_GE(game.StepUntil([&] { return player().isGrounded; }, Second), 0);
    ASSERT_GE(game.StepUntil([&] { return !platform.ActiveSelf(); }, 2 * Second), 0);
    // Had the second landing restarted the delay, the platform would last a full second from that
    // later touch, and the difference would exceed 60 frames.
    EXPECT_LE(game.world.Frame() - landed, uint64_t{Second}) << "the delay runs from the first landing";
}

TEST_F(Platforms, SinkingGroundCarriesTheDinosaurDownAndShakesThirtyOneTimes) {
    Object& ground = At("Sinking");
    // Called only to empty the sound queue; its result is not used.
    Plays("");
    int shakes = Shakes();
    StandOn(ground);
    ASSERT_TRUE(ground.Get<FallingGround>()->IsFalling());
    EXPECT_EQ(Plays("falling_ground"), 1);
    Vec2 place = dino().Position() - ground.Position();
    float startY = ground.Position().y;
    for (int frame = 0; frame < 2 * Second; ++frame) {
        game.Step();
        ASSERT_LT(Length(dino().Position() - ground.Position() - place), 0.05f) << "frame " << frame;
        ASSERT_TRUE(player().isGrounded) << "frame " << frame;
    }
    // Two seconds at five units a second make 10 units, with half a unit allowed.
    EXPECT_NEAR(startY - ground.Position().y, 5 * 2, 0.5f) << "five units a second";
    // At one shake every tenth of a second, 31 shakes span three seconds. Over four have passed
    // since the landing once this step is done, so the series has ended and a longer one would
    // show.
    game.Step(2 * Second);
    EXPECT_EQ(Shakes() - shakes, 31);
    EXPECT_EQ(Plays("land"), 0);
}

TEST_F(Platforms, LandingOnSinkingGroundAgainAddsAnotherSeriesOfShakes) {
    Object& ground = At("Sinking");
    StandOn(ground);
    game.Step(Second / 2);
    Jump();
    // Waits for the ground to let go of the dinosaur, so that the next wait finds a new landing
    // and not the old one.
    ASSERT_GE(game.StepUntil([&] { return dino().Parent() == nullptr; }, Second), 0);
    ASSERT_GE(game.StepUntil([&] { return player().isGrounded; }, 2 * Second), 0);
    ASSERT_NE(dino().Parent(), nullptr) << "back on the sinking ground";
    Plays("");
    int shakes = Shakes();
    game.Step(Second);
    // One series gives about 10 shakes in this second and two give about 20, so more than 15 needs
    // both. The first must still be running, which is why the second landing has to follow soon
    // after it.
    EXPECT_GT(Shakes() - shakes, 15) << "two series at once: more than one shake a tenth of a second";
}

TEST_F(Platforms, TheDinosaurSlidesDownTheSideOfSinkingGroundAndWallJumpsOffIt) {
    Object& ground = At("Sinking"); // three wide: its left side at x = 78.5, its top at y = 14
    game.PlacePlayer({70, CentreAboveFeet});
    // Moved into the air 0.7 left of the side and 0.2 below the top, so holding "d" presses the
    // dinosaur against the side and not onto the top.
    game.PlayerObject()->SetPosition({77.8f, 13.8f});
    game.Key("d", true);
    ASSERT_GE(game.StepUntil([&] { return player().IsWallSliding(); }, Second), 0);
    game.Step(2);
    EXPECT_TRUE(player().IsOnFallingPlatform());
    EXPECT_TRUE(ground.Get<FallingGround>()->IsFalling()) << "touching its side sets it off too";
    EXPECT_EQ(dino().Parent(), &ground);
    // The slide speed is along the ground, which sinks as well.
    float along = dino().Position().y - ground.Position().y;
    game.Step(6);
    // Six frames at five units a second are 0.5 units along the side. The ground sinks at that
    // same speed, so the dinosaur drops about twice as far in the world.
    EXPECT_NEAR(along - (dino().Position().y - ground.Position().y), 5 * 6 * World::FrameTime, 0.15f);
    EXPECT_TRUE(player().IsWallSliding());
    game.Key("d", false);
    Jump();
    game.Step(5);
    EXPECT_EQ(dino().Parent(), nullptr) << "a wall jump lets go";
    EXPECT_FALSE(player().IsOnFallingPlatform());
    EXPECT_GT(game.PlayerBody().Velocity().y, 0);
}

TEST_F(Platforms, ThePlankWalkLetsTheDinosaurUpFromBelowAndHoldsItFromAbove) {
    constexpr float PlankX = 90.5f, PlankTop = 3;
    game.PlacePlayer({PlankX, CentreAboveFeet});
    Jump();
    // Being grounded is not enough, since that also holds on the floor below. There the centre is
    // at about 0.9, on the planks at about 3.9, so a height above 3 tells them apart.
    int up =
        game.StepUntil([&] { return player().isGrounded && dino().Position().y > PlankTop; }, 2 * Second);
    ASSERT_GE(up, 0) << "never got up through the planks";
    EXPECT_NEAR(game.FootY(), PlankTop, 0.05f);

    // A pound from high above stops on the boards too.
    game.PlacePlayer({PlankX + 1, CentreAboveFeet});
    // Set high up and left to fall for ten frames, so that the attack is made in the air and
    // becomes a pound.
    game.PlayerObject()->SetPosition({PlankX + 1, PlankTop + 6});
    game.Step(10);
    player().OnAttack();
    ASSERT_TRUE(player().IsPounding());
    ASSERT_GE(game.StepUntil([&] { return player().isGrounded; }, 2 * Second), 0);
    // Another second after the first touch, so that a dinosaur that slips through the boards late
    // is caught by the height check.
    game.Step(Second);
    // A pound stops where the ground ray first finds the boards, up to its reach above them.
    EXPECT_GT(game.FootY(), PlankTop - 0.05f) << "the pound went through";
    EXPECT_LT(game.FootY(), PlankTop + 0.12f);
}

} // namespace
} // namespace ff::test
