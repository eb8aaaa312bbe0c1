/*
 * Turns the YAML clip list into a table looked up by clip name. Load fetches the text and Parse
 * reads it entry by entry, logging YAML errors rather than passing them on, so the caller may get
 * a partial or empty index.
 */
#include "engine/audio/clip_index.h"

#include "engine/base/log.h"

#include <yaml-cpp/yaml.h>

namespace ff {
namespace {

// yaml-cpp counts lines from 0.
int LineOf(const YAML::Node& node) { return node.Mark().line + 1; }

std::optional<ClipInfo> ReadClip(const YAML::Node& node, const std::string& fileName) {
    if (!node.IsMap() || !node["seconds"]) {
        log::Error("{}:{}: a clip needs a map with 'seconds'", fileName, LineOf(node));
        return std::nullopt;
    }
    ClipInfo info;
    // Throws if the value is not a number; Parse catches that.
    info.seconds = node["seconds"].as<float>();
    if (node["stream"]) info.stream = node["stream"].as<bool>();
    // The negated test also rejects NaN, while a length of 0 passes.
    if (!(info.seconds >= 0)) {
        log::Error("{}:{}: a clip's length cannot be negative", fileName, LineOf(node));
        return std::nullopt;
    }
    return info;
}

} // namespace

ClipIndex ClipIndex::Load(const AssetReader& reader) {
    // An empty reader is treated like a missing file, since calling it would throw.
    std::optional<std::string> text = reader ? reader(Path) : std::nullopt;
    if (!text) {
        log::Error("{}: not found; no sound will play", Path);
        return {};
    }
    return Parse(*text, Path);
}

ClipIndex ClipIndex::Parse(const std::string& text, const std::string& fileName) {
    ClipIndex index;
    try {
        YAML::Node root = YAML::Load(text);
        if (root.IsNull()) return index;
        if (!root.IsMap()) {
            log::Error("{}:{}: expected a map of clip names", fileName, LineOf(root));
            return index;
        }
        for (const auto& entry : root) {
            // An entry refused by ReadClip is skipped and reading goes on, but an exception ends
            // the loop and keeps just the clips stored so far.
            if (auto info = ReadClip(entry.second, fileName))
                index.clips[entry.first.as<std::string>()] = *info;
        }
    } catch (const YAML::Exception& error) {
        log::Error("{}:{}: {}", fileName, error.mark.line + 1, error.msg);
    }
    return index;
}

// The pointer leads into this index's own map, so it must not outlive the index; null means an
// unknown name.
const ClipInfo* ClipIndex::Find(const std::string& name) const {
    auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

} // namespace ff
