#pragma once

#include "engine/scene/world.h"

#include <filesystem>

namespace ff {

/// The folder holding the baked assets, found from the program's own location.
std::filesystem::path FindAssetRoot();
/// Reads assets as files under `root`. Paths that leave the root are refused.
AssetReader FileAssets(std::filesystem::path root);

} // namespace ff
