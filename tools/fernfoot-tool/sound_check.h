#pragma once

#include <string>
#include <vector>

namespace ff {
class World;
}

namespace ff::tool {

/// Reports every effect index that something plays while the effect table gives it no clip: the indices the
/// game's code plays, and those that the data plays (fields named for a sound effect, and animation events
/// and buttons that call a PlaySFX operation with an index), each with the file and line that plays it.
void CheckPlayedSounds(World& world, const std::vector<std::string>& dataFiles);

} // namespace ff::tool
