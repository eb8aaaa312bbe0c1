// The Fern Valley movement trial, played from its route: the steps, the gaps of four and five, the wide gap
// by gliding and the tall wall by wall jumps, each checked where the route says.
#include "support/game_world.h"

#include <gtest/gtest.h>
#include <sstream>

namespace ff::test {
namespace {

/// Plays a route written as the tool's scripts are (open, wait, key down|up, expect x|y < or > a number)
/// and reports each failed expectation with its line.
void PlayRoute(GameWorld& game, const std::string& text) {
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb) || verb[0] == '#') continue;
        if (verb == "open") {
            std::string scene;
            words >> scene;
            game.Load(scene);
            game.Step(); // the tool gives an opened scene its first frame
        } else if (verb == "wait") {
            int frames = 0;
            words >> frames;
            game.Step(frames);
        } else if (verb == "key") {
            std::string direction, key;
            words >> direction >> key;
            game.Key(key, direction == "down");
        } else if (verb == "expect") {
            std::string what, op;
            float value = 0;
            words >> what >> op >> value;
            Vec2 at = game.PlayerPosition();
            float actual = what == "x" ? at.x : at.y;
            EXPECT_TRUE(op == "<" ? actual < value : actual > value)
                << "line " << number << ": expected " << what << " " << op << " " << value << ", found "
                << actual;
        } else {
            ADD_FAILURE() << "line " << number << ": the route runner here knows no '" << verb << "'";
        }
    }
}

TEST(FernValleyTrial, TheRouteCrossesEveryPart) {
    GameWorld game;
    auto route = game.world.ReadAsset("fern-valley-trial-route.txt");
    ASSERT_TRUE(route) << "tests/scenes/fern-valley-trial-route.txt is missing";
    PlayRoute(game, *route);
}

} // namespace
} // namespace ff::test
