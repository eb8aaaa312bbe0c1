#pragma once

#include <string>

namespace ff {
class App;
}

namespace ff::tool {

/// Holds a keys route to a fair timing: no jump on it may need a press timed better than a tenth of a
/// second. It replays the route and, for every press of the jump key from the ground (a press in the air
/// glides or waits for the landing), plays a copy of the game (fork) in
/// which that press and everything after it come 3 frames sooner, and another in which they come 3 frames
/// later (the keys held before the press held on meanwhile): a player a little early or late who then plays
/// on as the route does. Each copy plays to the next press (at least a third of a second, at most two
/// seconds after the press) and on until it lands. A moved press fails when its copy then has fallen or lost
/// a heart, or ends more than a unit and a half from everywhere the route passed meanwhile and lower than
/// all of it, or further back along the route's way; a copy that ends higher (a board further up) went
/// another way, not a worse one.
///
/// The route's lines up to its last `open`, `click`, `store`, `touch` or `pad` are played as they stand;
/// after them it may hold only key, wait, expect, print and shot lines. Returns the number of tight presses
/// and faults.
int CheckJumpTiming(App& app, const std::string& routeFile);

} // namespace ff::tool
