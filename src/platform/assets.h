#pragma once

#include "engine/scene/world.h"

#include <filesystem>

namespace ff {

/// The folder holding the baked assets, found from the program's own location: `assets` beside it or above
/// it, or `share/fernfoot/assets` of the folder it was installed into.
std::filesystem::path FindAssetRoot();
/// Reads assets as files under `root`. Paths that leave the root are refused.
AssetReader FileAssets(std::filesystem::path root);

} // namespace ff
