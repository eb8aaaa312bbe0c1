// The dinosaur's movement through the real input path, held to the reaches the levels are built on.
#include "engine/audio/world_audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/player/Player.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

// The reaches, in units and seconds.
constexpr float JumpHeight = 3.8f;
constexpr float JumpDistance = 7.2f;
constexpr float TimeToTop = 0.4f;
constexpr float GlideDistance = 15;
constexpr float RunSpeed = 9;
constexpr float Within = 0.05f; // a reach may be off by 5%
constexpr float Frame = World::FrameTime;

struct Sample {
    Vec2 at;
    float foot;
    Vec2 velocity;
    bool grounded;
    bool gliding;
};

/// The player in a test scene, steered by keys.
struct Dinosaur {
    explicit Dinosaur(const std::string& scene) {
        game.Load(scene);
        game.WaitUntilReady();
    }
    LogCapture logs;
    GameWorld game;

    Player& player() { return game.PlayerComponent(); }
    Sample Now() {
        return {game.PlayerPosition(), game.FootY(), game.PlayerBody().Velocity(), player().isGrounded,
                player().IsGliding()};
    }
    void Key(const char* key, bool down) { game.Key(key, down); }
    /// Holds right until the player's centre reaches x.
    void RunTo(float x) {
        Key("d", true);
        if (game.StepUntil([&] { return game.PlayerPosition().x >= x; }, 600) < 0)
            throw std::logic_error("the player never got there");
    }
    /// Steps until the player stands at rest on ground again after leaving it; returns every frame's sample.
    std::vector<Sample> FlyUntilLanded(int maxFrames = 240) {
        std::vector<Sample> flight;
        for (int frame = 0; frame < maxFrames; ++frame) {
            game.Step();
            flight.push_back(Now());
            if (flight.size() > 2 && flight.back().grounded && flight.back().velocity.y == 0) break;
        }
        return flight;
    }
};

/// Where the foot came back down through `height`, by the two samples on either side of it.
float WhereItCameDownThrough(const std::vector<Sample>& flight, float height) {
    for (size_t i = 1; i < flight.size(); ++i) {
        const Sample &above = flight[i - 1], &below = flight[i];
        if (above.velocity.y < 0 && above.foot >= height && below.foot < height) {
            float t = (above.foot - height) / (above.foot - below.foot);
            return above.at.x + t * (below.at.x - above.at.x);
        }
    }
    return NAN;
}

TEST(PlayerReaches, AJumpRisesTheHeightAndTimeAndRunsTheDistanceTheLevelsAreBuiltOn) {
    Dinosaur dino("flat.yaml");
    dino.RunTo(3);
    Sample takeOff = dino.Now();
    ASSERT_EQ(takeOff.velocity.x, RunSpeed);
    dino.Key("space", true);
    dino.game.Step();
    dino.Key("space", false);
    auto flight = dino.FlyUntilLanded();

    auto top =
        std::max_element(flight.begin(), flight.end(), [](auto& a, auto& b) { return a.foot < b.foot; });
    float height = top->foot - takeOff.foot;
    float timeToTop = static_cast<float>(top - flight.begin() + 2) * Frame; // the press frame moves too
    EXPECT_NEAR(height, JumpHeight, JumpHeight * Within);
    EXPECT_NEAR(timeToTop, TimeToTop, Frame);
    float distance = WhereItCameDownThrough(flight, takeOff.foot) - takeOff.at.x;
    EXPECT_NEAR(distance, JumpDistance, JumpDistance * Within);
    EXPECT_TRUE(dino.logs.errors.empty());
}

TEST(PlayerReaches, AJumpHeldIntoAGlideStartsAtTheTopAndCarriesFifteenUnits) {
    Dinosaur dino("flat.yaml");
    dino.RunTo(3);
    Sample takeOff = dino.Now();
    dino.Key("space", true); // and held to the end
    auto flight = dino.FlyUntilLanded(400);

    auto top =
        std::max_element(flight.begin(), flight.end(), [](auto& a, auto& b) { return a.foot < b.foot; });
    auto glideStart = std::find_if(flight.begin(), flight.end(), [](auto& s) { return s.gliding; });
    ASSERT_NE(glideStart, flight.end());
    EXPECT_LE(std::abs(glideStart - top), 1) << "the glide takes over at the top of the jump";
    EXPECT_NEAR(top->foot - takeOff.foot, JumpHeight, JumpHeight * Within) << "holding does not jump higher";
    for (auto at = glideStart; at != flight.end() && !at->grounded; ++at)
        ASSERT_EQ(at->velocity, Vec2(RunSpeed, -3)) << "a glide sinks 3 units a second";
    float distance = WhereItCameDownThrough(flight, takeOff.foot) - takeOff.at.x;
    EXPECT_NEAR(distance, GlideDistance, GlideDistance * Within);
}

TEST(PlayerReaches, WallJumpsClimbASingleWallWithoutLimit) {
    Dinosaur dino("course.yaml");
    dino.game.PlacePlayer({112, 2});
    dino.RunTo(119); // against the wall's left face, x 120
    bool held = false;
    float highest = 0;
    for (int frame = 0; frame < 360 && highest < 20; ++frame) {
        // A fresh press each time the dinosaur clings to the wall, the first one from the ground.
        bool press = !held && (dino.player().IsWallSliding() || frame == 0);
        if (press != held) dino.Key("space", press);
        held = press;
        dino.game.Step();
        highest = std::max(highest, dino.game.FootY());
        ASSERT_LT(dino.game.PlayerPosition().x, 120) << "it stays on the wall's side";
    }
    EXPECT_GE(highest, 20);
}

struct Obstacle {
    const char* what;
    float takeOffX; // where the player's centre is when jump is pressed
    bool makesIt;
    float landsBeyond; // the player stands on ground whose top is at footY past this x
    float footY;
};

TEST(PlayerReaches, AStepOfThreeAndAGapOfFiveCanBeJumpedAndAGapOfEightCannot) {
    const Obstacle obstacles[] = {
        {"a step 3 high at x 20", 16.5f, true, 20, 3},
        {"a gap of 5 from x 50", 49.85f, true, 55, 0},
        {"a gap of 8 from x 80", 49.85f + 30, false, 88, 0},
    };
    for (const Obstacle& obstacle : obstacles) {
        Dinosaur dino("course.yaml");
        dino.game.PlacePlayer({obstacle.takeOffX - 6, 2});
        dino.RunTo(obstacle.takeOffX);
        ASSERT_TRUE(dino.player().isGrounded) << obstacle.what;
        dino.Key("space", true);
        dino.game.Step();
        dino.Key("space", false);
        dino.FlyUntilLanded(60);
        Sample end = dino.Now();
        bool madeIt =
            end.grounded && end.at.x > obstacle.landsBeyond && std::abs(end.foot - obstacle.footY) < 0.05f;
        EXPECT_EQ(madeIt, obstacle.makesIt) << obstacle.what << ": ended at " << end.at.x << ", " << end.foot;
    }
}

/// Hears the contacts the player's body begins.
class ContactCounter : public Component {
public:
    static void Describe(Schema<ContactCounter>&) {}
    int begun = 0;
    void OnContactBegin(const Contact&) override { ++begun; }
};

TEST(PlayerGround, RunningAHundredUnitsOverManyCellsNeverCatchesOnASeam) {
    Dinosaur dino("flat.yaml");
    auto& contacts = dino.game.PlayerComponent().GetObject().Add<ContactCounter>();
    float foot = dino.game.FootY();
    dino.RunTo(0.2f);
    // Through the joins of the map's sections at x 50 and 110 and over every cell between.
    for (int frame = 0; frame * RunSpeed * Frame < 100; ++frame) {
        dino.game.Step();
        Sample now = dino.Now();
        ASSERT_EQ(now.velocity.x, RunSpeed) << "at x " << now.at.x;
        ASSERT_NEAR(now.foot, foot, 1e-4f) << "at x " << now.at.x;
    }
    EXPECT_GT(dino.game.PlayerPosition().x, 100);
    EXPECT_EQ(contacts.begun, 0) << "running over flat ground begins no new contacts";
}

TEST(PlayerGround, WalkingOffALedgeFallsAtOnceWithoutHangingOnTheCorner) {
    for (bool keepWalking : {true, false}) {
        Dinosaur dino("course.yaml");
        dino.game.PlacePlayer({46, 2});
        dino.RunTo(50.01f); // the centre just past the edge of the gap at x 50
        if (!keepWalking) dino.Key("d", false);
        Sample previous = dino.Now();
        for (int frame = 0; frame < 30; ++frame) {
            dino.game.Step();
            Sample now = dino.Now();
            ASSERT_LT(now.foot, previous.foot) << "frame " << frame << " after the edge";
            if (keepWalking) {
                ASSERT_NEAR(now.at.x - previous.at.x, RunSpeed * Frame, 1e-4f) << frame;
            }
            previous = now;
        }
        // Standing still, the pointed foot slides off the corner in a few frames.
        EXPECT_LT(previous.foot, -1) << (keepWalking ? "walking on" : "stopping at the edge");
    }
}

/// Whether the player ever rests in the air: at the same place for `frames` frames without ground below.
bool RestsInTheAir(Dinosaur& dino, int within, int frames) {
    Vec2 last{NAN, NAN};
    int still = 0;
    for (int frame = 0; frame < within; ++frame) {
        dino.game.Step();
        Sample now = dino.Now();
        still = (!now.grounded && now.at == last) ? still + 1 : 0;
        if (still >= frames) return true;
        last = now.at;
    }
    return false;
}

TEST(PlayerGround, JumpingIntoACornerFromTheSideOrFromBelowNeverHangsThere) {
    // Take-offs that bring the pointed foot onto the step's top corner (x 20, y 3), or the head into the
    // underside corner of the ledge in the air (x 150, y 4).
    for (float takeOff = 17.6f; takeOff < 19.6f; takeOff += 0.2f) {
        for (float shift : {0.0f, 130.6f}) {
            Dinosaur dino("course.yaml");
            dino.game.PlacePlayer({takeOff + shift - 3, 2});
            dino.RunTo(takeOff + shift);
            dino.Key("space", true);
            dino.game.Step();
            dino.Key("space", false);
            EXPECT_FALSE(RestsInTheAir(dino, 120, 5)) << "take-off at " << takeOff + shift;
            EXPECT_TRUE(dino.player().isGrounded) << "take-off at " << takeOff + shift;
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The jump buffer and the grace period

constexpr float JumpForce = 19;

/// What became of one press of jump in the air.
struct PressInTheAir {
    int framesAhead = 0; // frames from the press to the first frame on the ground, both counted
    bool jumpedOnLanding = false;
    std::vector<std::string> landingSounds;
};

/// Jumps straight up from the flat ground and presses jump again `atFrame` frames after take-off.
PressInTheAir PressWhileFalling(int atFrame) {
    Dinosaur dino("flat.yaml");
    auto& audio = *dino.game.world.FindSystem<WorldAudio>();
    dino.Key("space", true);
    dino.game.Step();
    dino.Key("space", false);
    dino.game.Step(atFrame - 1);
    dino.Key("space", true);
    PressInTheAir result;
    while (result.framesAhead < 120) {
        audio.TakeCommands();
        dino.game.Step();
        dino.Key("space", false);
        ++result.framesAhead;
        if (dino.player().isGrounded) break;
    }
    for (auto& command : audio.TakeCommands())
        if (command.kind == SoundCommand::Kind::Play) result.landingSounds.push_back(command.clip);
    result.jumpedOnLanding = dino.Now().velocity.y == JumpForce;
    return result;
}

TEST(PlayerJumpTiming, AJumpPressedLessThanTheBufferBeforeLandingHappensOnTheLandingFrame) {
    constexpr float Buffer = 0.12f;
    int remembered = 0, forgotten = 0;
    // Presses from the top of the jump down to the landing; a press makes a short glide, so the frames
    // left to the landing are counted after each one.
    for (int atFrame = 24; atFrame <= 46; ++atFrame) {
        PressInTheAir press = PressWhileFalling(atFrame);
        bool inTime = press.framesAhead * Frame < Buffer;
        EXPECT_EQ(press.jumpedOnLanding, inTime) << press.framesAhead << " frames ahead";
        if (press.jumpedOnLanding) {
            EXPECT_THAT(press.landingSounds, ::testing::ElementsAre("jump", "land")) << "jump before landing";
        }
        (inTime ? remembered : forgotten) += 1;
    }
    EXPECT_GT(remembered, 2);
    EXPECT_GT(forgotten, 2);
}

TEST(PlayerJumpTiming, AJumpPressedSoonAfterWalkingOffALedgeStillJumps) {
    constexpr float Grace = 0.1f;
    for (int framesAfter : {1, 3, 5, 7, 9}) {
        Dinosaur dino("course.yaml");
        dino.game.PlacePlayer({46, 2});
        dino.Key("d", true);
        dino.game.StepUntil([&] { return !dino.player().isGrounded; }, 120); // the first frame in the air
        dino.game.Step(framesAfter - 1);
        dino.Key("space", true);
        dino.game.Step();
        bool jumped = dino.Now().velocity.y == JumpForce;
        EXPECT_EQ(jumped, framesAfter * Frame < Grace) << framesAfter << " frames after leaving the ledge";
    }
}

TEST(PlayerJumpTiming, AJumpHeldFromTheGroundGivesNoSecondJumpOffTheLedge) {
    Dinosaur dino("course.yaml");
    dino.game.PlacePlayer({14, 2});
    dino.RunTo(16.5f);
    dino.Key("space", true); // up onto the step, and held from there on
    dino.game.StepUntil([&] { return dino.game.PlayerPosition().x > 25; }, 120);
    ASSERT_NEAR(dino.game.FootY(), 3, 0.05f) << "on the step";
    // Off the step's far edge at x 30, the button still held.
    bool jumped = false, glided = false;
    for (int frame = 0; frame < 90; ++frame) {
        dino.game.Step();
        jumped |= dino.Now().velocity.y > 0;
        glided |= dino.player().IsGliding();
    }
    EXPECT_FALSE(jumped);
    EXPECT_FALSE(glided) << "a hold that began on the ground is no glide either";
    EXPECT_NEAR(dino.game.FootY(), 0, 0.05f);
}

// ---------------------------------------------------------------------------------------------------------------
// Determinism

/// A hash of every object's place and every body's velocity, bit for bit.
uint64_t StateHash(const World& world) {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&](float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        hash = (hash ^ bits) * 1099511628211ull;
    };
    for (auto& object : world.Objects()) {
        mix(object->Position().x);
        mix(object->Position().y);
        if (Body* body = object->Get<Body>()) {
            mix(body->Velocity().x);
            mix(body->Velocity().y);
        }
    }
    return hash;
}

/// Plays one script in a fresh world: runs, jumps, glides over the gap of 5 and falls into the gap of 8.
std::vector<uint64_t> PlayTheScript() {
    struct Key {
        int frame;
        const char* key;
        bool down;
    };
    const Key script[] = {{0, "d", true},       {20, "space", true},   {24, "space", false},
                          {70, "space", true},  {110, "space", false}, {150, "a", true},
                          {160, "a", false},    {170, "space", true},  {175, "space", false},
                          {230, "space", true}, {260, "space", false}};
    GameWorld game{7};
    game.Load("course.yaml");
    game.WaitUntilReady();
    game.PlacePlayer({40, 2});
    std::vector<uint64_t> hashes;
    for (int frame = 0; frame < 420; ++frame) {
        for (const Key& key : script)
            if (key.frame == frame) game.Key(key.key, key.down);
        game.Step();
        hashes.push_back(StateHash(game.world));
    }
    EXPECT_LT(game.FootY(), -20) << "the script ends in the pit";
    return hashes;
}

TEST(PlayerDeterminism, TheSameScriptPlaysTheSameFrameForFrame) {
    auto first = PlayTheScript();
    auto second = PlayTheScript();
    ASSERT_EQ(first.size(), second.size());
    auto diverged = std::mismatch(first.begin(), first.end(), second.begin());
    EXPECT_EQ(diverged.first, first.end()) << "first different on frame " << diverged.first - first.begin();
}

} // namespace
} // namespace ff::test
