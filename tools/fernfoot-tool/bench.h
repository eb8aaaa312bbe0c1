#pragma once

#include "platform/app.h"

#include <string>
#include <vector>

namespace ff::tool {

/// What to measure, and how.
struct BenchSettings {
    std::string sceneFile;   // a scene file to measure instead of the levels
    std::vector<int> levels; // the level numbers to measure; empty: all
    std::string routeFolder; // where the levels' fast routes are; empty: found beside the program
    bool window = false;     // draw to a real window (needs a display) rather than off screen
    int drawEvery = 1;       // frames of the level measured: one in this many, the others only played
    App::Options appOptions; // how each game is opened
};

/// Plays each level's fast route (a scripted run to the right where a level has none, or in `sceneFile`)
/// through the real input path, each in a game of its own as `run` plays it, and prints a table: the load
/// time, the cost of simulating and of drawing a frame, the heap allocations and draw calls a frame makes,
/// and the frames a second drawing allows; then, once for the game, the time from launch to the first
/// picture of the menu, the peak memory and the installed size. Timings never fail it; a route that
/// goes wrong does. Returns the number of faults.
int Bench(const BenchSettings& settings);

} // namespace ff::tool
