#pragma once

#include <string>

namespace ff {
class App;
}

namespace ff::tool {

/// Finds a route through a level by trying short moves in the real game and keeping the best, and writes
/// it as a script that `run` replays key for key.
///
/// A plan names the scene and the places to pass, in order:
///
///     open Level 3          lines before the first `via` are played first and copied as they stand
///     via 24 3 [RADIUS]     pass within RADIUS units (1 if not given) of the point
///     fruit 40              from here on, each fruit picked up counts as much as 40 units of way
///     goal                  reach the goal: the level's end
///     expect ...            lines after `goal` are copied to the end of the route as they stand
///
/// Each move lasts a sixth of a second: running left, right or not, with a short or a long jump (space held
/// in the air glides), a bite at once or late in the move (a bite in the air pounds), or a hop and a pound.
/// Each try then runs at the next point until any jump has landed, and where a few choices in a row gain
/// nothing, tries a second move before that run. Every try runs in a copy of the process (fork), so the
/// game is never rewound. A fall or a lost heart costs more than any way won. Returns the number of
/// faults: 0 when the route was found and written. `atOnce` copies play at a time (0: one for every move),
/// for a machine that others share; the route found is the same.
int SearchRoute(App& app, const std::string& planFile, const std::string& outFile, int atOnce = 0);

} // namespace ff::tool
