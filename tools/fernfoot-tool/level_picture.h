#pragma once

#include <string>

namespace ff {
class App;
}

namespace ff::tool {

/// Draws the whole of the level at this scene position as one picture, 32 pixels to the unit: the terrain's
/// bounds and a margin, after the level has settled for a moment. Returns the number of faults.
int DrawLevelPicture(App& app, int position, const std::string& file);

} // namespace ff::tool
