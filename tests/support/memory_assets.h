#pragma once

#include "engine/scene/world.h"

#include <map>
#include <optional>
#include <string>

namespace ff::test {

/// Assets held in memory, by path, for worlds built from a few lines of data.
inline AssetReader MemoryAssets(std::map<std::string, std::string> files) {
    return [files = std::move(files)](const std::string& path) -> std::optional<std::string> {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    };
}

/// The start of a PNG file, enough for the atlas to read the page's size.
inline std::string PngHeader(unsigned width, unsigned height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    for (unsigned value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
    return bytes;
}

} // namespace ff::test
