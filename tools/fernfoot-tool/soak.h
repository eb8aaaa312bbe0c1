#pragma once

namespace ff {
class App;
}

namespace ff::tool {

/// Leaks over a long session, with nobody at the controls. First `changes` scene changes, each level in
/// turn with a visit to the menu between, then `minutes` of game time in the busiest level (the one with
/// the most objects a few seconds in). At the menu after every round of levels, and every game minute of
/// the idle, it takes the heap in use, the live objects and components, and the scene's objects; a
/// later round or minute may not hold more than the first ones did, beyond a small allowance for
/// caches. Prints the figures; returns the number of faults.
int Soak(App& app, int changes, float minutes);

} // namespace ff::tool
