#pragma once

#include "atlas_content.h"

#include <filesystem>
#include <string>

namespace ff::bake {

/// Writes an atlas: pages `NAME-0.png`, `NAME-1.png`... and `NAME.yaml`, which says where each sprite lies,
/// where it turns, and how characters are put together from their parts.
class AtlasWriter {
public:
    AtlasWriter(std::filesystem::path outputFolder, std::string name, int pixelsPerUnit);

    /// Throws BakeError when a sprite is too large for a page or a file cannot be written.
    void Write(const AtlasContent& content) const;

private:
    std::filesystem::path PagePath(int page) const;
    void RemovePagesFrom(int firstUnused) const;

    std::filesystem::path outputFolder;
    std::string name;
    int pixelsPerUnit;
};

} // namespace ff::bake
