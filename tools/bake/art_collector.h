#pragma once

#include "atlas_content.h"
#include "svg_outline.h"

#include <filesystem>
#include <string>

namespace ff::bake {

class SvgDrawing;

/// Turns SVG files into sprites and characters. A file inside a `characters` folder is cut into one sprite
/// per top-level named group, and each `NAME.SKIN.css` beside it adds the variant `NAME@SKIN`; any other
/// file is one sprite. Names are paths below the source root without `.svg`.
class ArtCollector {
public:
    explicit ArtCollector(std::filesystem::path sourceRoot);

    /// Throws BakeError for a file that cannot be read or has bad attributes.
    void Add(const std::filesystem::path& svgFile);

    /// Everything added so far, sprites and characters sorted by name.
    AtlasContent Take();

private:
    std::string NameOf(const std::filesystem::path& svgFile) const;
    void AddSingle(const std::string& name, const std::filesystem::path& file, const std::string& text,
                   const SvgOutline& outline);
    void AddCharacter(const std::string& name, const std::filesystem::path& file, const SvgOutline& outline,
                      const SvgDrawing& drawing);
    void AddSkins(const std::string& name, const std::filesystem::path& file, const std::string& text,
                  const SvgOutline& outline);
    CharacterPart AddPart(const std::string& characterName, const std::filesystem::path& file,
                          const SvgTopElement& group, const SvgDrawing& drawing);

    std::filesystem::path sourceRoot;
    AtlasContent content;
};

} // namespace ff::bake
