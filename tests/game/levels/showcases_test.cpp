// The theme stretches with the moving level pieces on their roads, each played from its start to its
// goal by the real player on keys: running right, jumping where the road asks for it.
#include "game/player/Player.h"
#include "game/ui/InGame_UI.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ff::test {
namespace {

constexpr int FramesPerSecond = 60;
// A tap is a short hop; a long hold turns the jump into a glide.
constexpr int Tap = 12;
constexpr int Glide = 240;
// A player held still this long on the ground (at a face, in a hole) jumps to get on.
constexpr int StuckFrames = 40;
constexpr float StuckDistance = 0.5f;
// A jump whose place the player has passed by more than this (carried by a portal or a current) is left out.
constexpr float MissedBy = 3;

struct Jump {
    float atX;      // jumps on the first frame on the ground at or past this
    int holdFrames; // how long the button stays down
    // A glide into a lift: from liftX on, the player stops steering until its feet are riseTo high.
    float liftX = 0;
    float riseTo = 0;
};

struct Showcase {
    std::string scene;
    std::vector<Jump> jumps;
    float highest; // a height the road reaches only by its lift (fan or wind zone) or its step
};

/// Runs right through the scene, jumping at each of the road's places, until the goal ends the run; returns
/// the frames taken (-1 if it never ended) and the highest the player's feet got.
struct Outcome {
    int frames = -1;
    float highestFoot = -1000;
    int jumpsMade = 0;
};

Outcome PlayThrough(GameWorld& game, const std::vector<Jump>& jumps, int maxFrames) {
    Outcome run;
    game.WaitUntilReady();
    game.Key("d", true);
    size_t next = 0;
    int holdLeft = 0, stillFor = 0;
    const Jump* lift = nullptr; // the glide being carried up
    bool steering = true;
    float stillAt = game.PlayerPosition().x;
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (InGame_UI::Instance()->finishesShown > 0) {
            run.frames = frame;
            break;
        }
        if (holdLeft > 0 && --holdLeft == 0) game.Key("space", false);
        if (!game.PlayerObject()) { // between a fall and the respawn
            game.Step();
            continue;
        }
        Player& player = game.PlayerComponent();
        float x = game.PlayerPosition().x;
        run.highestFoot = std::max(run.highestFoot, game.FootY());
        if (lift && steering && x >= lift->liftX && game.FootY() < lift->riseTo)
            game.Key("d", steering = false);
        if (lift && !steering && game.FootY() >= lift->riseTo) {
            game.Key("d", steering = true);
            lift = nullptr;
        }
        while (next < jumps.size() && x > jumps[next].atX + MissedBy) ++next;
        stillFor = std::abs(x - stillAt) < StuckDistance ? stillFor + 1 : 0;
        if (stillFor == 0) stillAt = x;
        bool due = next < jumps.size() && x >= jumps[next].atX;
        if (holdLeft == 0 && player.isGrounded && (due || stillFor > StuckFrames)) {
            game.Key("space", true);
            holdLeft = due ? jumps[next].holdFrames : Tap;
            if (due && jumps[next].riseTo > 0) lift = &jumps[next];
            if (due) ++next, ++run.jumpsMade;
            stillFor = 0;
        }
        game.Step();
    }
    game.Key("d", false);
    game.Key("space", false);
    return run;
}

const Showcase showcases[] = {
    {"showcase-fern-valley.yaml",
     {{4, Tap}, {24, Tap}, {30.5f, Glide, 37.4f, 10}, {55.5f, Glide}, {103.5f, Tap}},
     7},
    {"showcase-windy-lagoon.yaml",
     {{9.5f, Tap}, {16, Tap}, {22, Tap}, {30, Tap}, {50.5f, Tap}, {57, Tap}, {66, Glide, 69, 10}},
     7},
    {"showcase-cinder-peak.yaml", {{11.5f, Tap}, {28.5f, Tap}, {35.5f, Tap}, {60.5f, Tap}, {69.5f, Tap}}, 3},
    {"showcase-glowcap-caves.yaml",
     {{9.5f, Tap}, {16, Tap}, {22, Tap}, {30, Tap}, {50.5f, Tap}, {57.5f, Tap}, {76.5f, Tap}},
     3},
    {"showcase-vorak-keep.yaml", {{76.5f, Tap}}, 3},
};

TEST(Showcases, EachIsPlayedFromItsStartToItsGoalOnKeys) {
    for (const Showcase& showcase : showcases) {
        SCOPED_TRACE(showcase.scene);
        LogCapture logs;
        GameWorld game;
        game.Load(showcase.scene);
        Outcome run = PlayThrough(game, showcase.jumps, 90 * FramesPerSecond);
        EXPECT_GE(run.frames, 0) << "the goal was not reached; the player stopped at x = "
                                 << (game.PlayerObject() ? game.PlayerPosition().x : -1);
        EXPECT_EQ(run.jumpsMade, static_cast<int>(showcase.jumps.size())) << "a part of the road was skipped";
        EXPECT_GE(run.highestFoot, showcase.highest - 0.1f);
        EXPECT_TRUE(logs.errors.empty()) << logs.errors.front();
    }
}

} // namespace
} // namespace ff::test
