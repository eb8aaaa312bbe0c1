#pragma once

#include "engine/audio/clip_index.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace ff::test {

/// The build's baked assets folder: the first folder above the test program that holds
/// assets/sounds/index.yaml.
inline std::filesystem::path BakedAssetsDir() {
    std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (; !dir.empty(); dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / "assets/sounds/index.yaml")) return dir / "assets";
        if (dir == dir.root_path()) break;
    }
    return {};
}

inline std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Reads assets the way the platform does, from the baked folder.
inline AssetReader BakedAssetReader() {
    return [root = BakedAssetsDir()](const std::string& path) { return ReadFile(root / path); };
}

} // namespace ff::test
