#pragma once

#include <string>

namespace ff {
class App;
}

namespace ff::tool {

/// For each level (or only the scene file `sceneFile`, when given): its load time, then a scripted run to
/// the right, with the cost of simulating and of drawing each frame and the draw calls a frame takes. Prints
/// a table; timings never fail it. Returns the number of scenes that failed to load.
int Bench(App& app, const std::string& sceneFile = "");

} // namespace ff::tool
