#pragma once

#include <optional>

namespace ff {

class World;

/// How far below the lowest ground of a level nothing is in play any more, in units. Pits end in kill
/// areas well above it, and the camera never looks that far down.
constexpr float KillLineDepth = 20;

/// The height under which a falling object has left the level for good: KillLineDepth below the bottom of
/// its lowest ground. Nothing in a scene without ground.
std::optional<float> KillLine(const World& world);

} // namespace ff
