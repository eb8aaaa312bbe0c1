#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace ff {

/// Reads one asset file, given by its path under the assets folder; empty when there is no such file.
using AssetReader = std::function<std::optional<std::string>(const std::string& path)>;

/// What the build learnt about one baked sound clip.
struct ClipInfo {
    float seconds = 0;   // length at pitch 1
    bool stream = false; // decoded a little at a time (music) rather than all at once
};

/// The baked list of sound clips (`sounds/index.yaml`): each clip's name, length and whether it streams.
/// A clip named NAME lives in `sounds/NAME.ogg`.
class ClipIndex {
public:
    static constexpr const char* Path = "sounds/index.yaml";

    /// Reads the index through `reader`. A missing or broken index logs an error and leaves the index empty.
    static ClipIndex Load(const AssetReader& reader);
    /// Parses index text; `fileName` is only used in error messages.
    static ClipIndex Parse(const std::string& text, const std::string& fileName);

    const ClipInfo* Find(const std::string& name) const;
    static std::string FilePath(const std::string& name) { return "sounds/" + name + ".ogg"; }
    const std::map<std::string, ClipInfo>& Clips() const { return clips; }

private:
    std::map<std::string, ClipInfo> clips;
};

} // namespace ff
