#include "platform/assets.h"

#include <fstream>
#include <sstream>

namespace ff {

std::filesystem::path FindAssetRoot() {
    std::error_code error;
    auto at = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (; !at.empty(); at = at.parent_path()) {
        if (std::filesystem::exists(at / "assets" / "campaign.yaml")) return at / "assets";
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
