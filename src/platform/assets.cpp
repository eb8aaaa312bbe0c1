#include "platform/assets.h"

#include <fstream>
#include <sstream>

namespace ff {

namespace {
/// Where the assets lie from a folder at or above the program: beside it in a build, in share/ when
/// installed.
const std::filesystem::path AssetPlaces[] = {"assets", "share/fernfoot/assets"};
} // namespace

std::filesystem::path FindAssetRoot() {
    std::error_code error;
    auto at = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (; !at.empty(); at = at.parent_path()) {
        for (auto& place : AssetPlaces)
            if (std::filesystem::exists(at / place / "campaign.yaml")) return at / place;
        if (at == at.root_path()) break;
    }
    return "assets";
}

AssetReader FileAssets(std::filesystem::path root) {
    return [root = std::move(root)](const std::string& path) -> std::optional<std::string> {
        std::filesystem::path relative(path);
        if (relative.is_absolute()) return std::nullopt;
        for (auto& part : relative)
            if (part == "..") return std::nullopt;
        std::ifstream in(root / relative, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
}

} // namespace ff
