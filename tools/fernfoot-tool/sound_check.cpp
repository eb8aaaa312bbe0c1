/*
 * Loads the effect table once, then tests against it the fixed indices from the game's code and
 * the indices found by walking each data file's YAML tree. The walk recognises a sound by key
 * name, by event shape or by operation name, and funnels each candidate through one integer filter
 * and one clip test. Findings go only to the error log, so nothing is returned to the caller.
 */
#include "sound_check.h"

#include "engine/base/data_error.h"
#include "engine/base/log.h"
#include "engine/scene/loader.h"
#include "game/common/sfx.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace ff::tool {

namespace {

constexpr const char* EffectTable = "audio/effects.yaml";

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char
    // parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Yields nothing for a map, a sequence or text that is not an integer, so such values are skipped
// without a report.
std::optional<int> AsIndex(const YAML::Node& node) {
    int index = 0;
    if (node.IsScalar() && YAML::convert<int>::decode(node, index)) return index;
    return std::nullopt;
}

/// An operation that plays the effect its argument names: PlaySFX, PlayAnimationSFX and the like.
bool PlaysAnEffect(const std::string& operation) {
    // Without a dot, rfind gives npos and adding 1 wraps to 0, so the whole name is kept.
    // "Door.PlayHitSFX" becomes "playhitsfx" and matches; "StopSFX" does not.
    std::string name = Lower(operation.substr(operation.rfind('.') + 1));
    return name.rfind("play", 0) == 0 && name.find("sfx") != std::string::npos;
}

struct PlayedSounds {
    const YAML::Node& table;

    bool HasClip(int index) const {
        // The sign is tested before the cast, which would turn -1 into a huge size_t.
        if (index < 0 || static_cast<size_t>(index) >= table.size()) return false;
        const YAML::Node& entry = table[static_cast<size_t>(index)];
        return entry.IsMap() && entry["clip"] && !entry["clip"].as<std::string>("").empty();
    }

    void Played(int index, const std::string& where) const {
        // A negative index is passed over silently, as playing nothing.
        if (index >= 0 && !HasClip(index)) log::Error("{}: plays effect {}, which has no clip", where, index);
    }

    void PlayedBy(const YAML::Node& node, const std::string& file) const {
        if (std::optional<int> index = AsIndex(node))
            Played(*index, fmt::format("{}:{}", file, node.Mark().line + 1));
    }

    /// Walks one data file: a field whose name speaks of a sound effect (sfxToPlay, hitSFX, deathSfx,
    /// glideSFXIndexes...), an event `[time, PlaySFX, index]`, and a call `{ operation: ..PlaySFX, argument
    /// }`.
    void Walk(const YAML::Node& node, const std::string& file) const {
        if (node.IsMap()) {
            YAML::Node operation = node["operation"], argument = node["argument"];
            if (operation && argument && PlaysAnEffect(operation.as<std::string>("")))
                PlayedBy(argument, file);
            for (const auto& entry : node) {
                std::string key = Lower(entry.first.as<std::string>(""));
                if (key.find("sfx") != std::string::npos) {
                    if (entry.second.IsSequence())
                        for (const auto& item : entry.second) PlayedBy(item, file);
                    else
                        PlayedBy(entry.second, file);
                }
                // Descends even after a key match, since a map under such a key yields no index
                // itself but may hold calls deeper down.
                Walk(entry.second, file);
            }
        } else if (node.IsSequence()) {
            // In [0.5, PlaySFX, 7] the second item is the operation and 7 is the index tested.
            if (node.size() == 3 && node[1].IsScalar() && PlaysAnEffect(node[1].as<std::string>("")))
                PlayedBy(node[2], file);
            for (const auto& item : node) Walk(item, file);
        }
    }
};

} // namespace

void CheckPlayedSounds(World& world, const std::vector<std::string>& dataFiles) {
    const YAML::Node* table = nullptr;
    try {
        table = &loader::LoadYaml(world, EffectTable);
    } catch (const DataError& error) {
        log::Error("{}", error.what());
        return;
    }
    PlayedSounds sounds{*table};
    for (int index : Sfx::Fixed) sounds.Played(index, "the game's code");
    for (const auto& file : dataFiles) {
        // Caught per file, so one that fails to load does not end the loop.
        try {
            sounds.Walk(loader::LoadYaml(world, file), file);
        } catch (const DataError&) {
            // a file that does not load is reported by the other checks
        }
    }
}

} // namespace ff::tool
