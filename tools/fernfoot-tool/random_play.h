#pragma once

#include <cstdint>

namespace ff {
class App;
}

namespace ff::tool {

/// Plays `frames` frames of seeded random play from the menu through SDL's own event queue, as hands and
/// devices would: keys held and let go, up to three fingers on the screen (mostly on buttons and the touch
/// controls), gamepads plugged in and pulled out, the window resized, sent to the background and brought
/// back, and now and then a jump to another scene. Every frame it checks that nothing was logged as an
/// error, that the fruit bank and the run's fruits are not negative and that no saved record went back
/// (a best time rising, a flag or count falling), save after a reset of all records. The same seed plays
/// the same game. Returns the number of faults found; a summary goes to stdout.
int RandomPlay(App& app, std::uint64_t seed, long frames);

} // namespace ff::tool
