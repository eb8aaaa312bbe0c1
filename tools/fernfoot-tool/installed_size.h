#pragma once

#include <optional>

namespace ff::tool {

/// Bytes that installing the game would copy: its program beside this one, without the debugging
/// information an install strips, and the baked assets. Nothing when the program cannot be read.
std::optional<double> InstalledSize();

} // namespace ff::tool
