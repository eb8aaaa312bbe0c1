/*
 * Turns SVG files into the sprites and characters of an atlas. Add names a file by its path under
 * the art folder, then bakes it whole as one sprite or, if it lies in a characters folder, as one
 * sprite for each named group, and once more for each skin stylesheet beside it. Everything
 * gathers in `content`, where AddSkins finds the base character by its place at the end, so the
 * order of these calls matters. Take sorts the result, rejects repeated names and hands it over.
 * Bad art stops the bake with a BakeError that names the file or sprite.
 */
#include "art_collector.h"

#include "bake_error.h"
#include "svg_drawing.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <set>
#include <sstream>

namespace ff::bake {
namespace {

namespace fs = std::filesystem;

/// Transparent pixels take their neighbours' colour this deep, enough for filtering at any zoom we draw at.
constexpr int BleedReach = 4;

/// Top-level elements of a character that draw nothing by themselves.
const std::set<std::string> NonDrawingElements = {
    "style",   "defs",     "title", "desc",   "metadata", "linearGradient", "radialGradient",
    "pattern", "clipPath", "mask",  "filter", "symbol",   "marker"};

std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(file, "cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Folders at any depth count but the file's own name doesn't: "characters/dino" matches,
// "ui/characters" does not.
bool IsInCharactersFolder(const fs::path& relative) {
    fs::path folders = relative.parent_path();
    return std::any_of(folders.begin(), folders.end(),
                       [](const fs::path& folder) { return folder == "characters"; });
}

/// Skin stylesheets beside `svgFile`: NAME.SKIN.css, sorted by skin name.
std::vector<std::pair<std::string, fs::path>> FindSkins(const fs::path& svgFile) {
    std::vector<std::pair<std::string, fs::path>> skins;
    std::string prefix = svgFile.stem().string() + ".";
    for (const auto& entry : fs::directory_iterator(svgFile.parent_path())) {
        std::string fileName = entry.path().filename().string();
        if (entry.path().extension() != ".css" || !fileName.starts_with(prefix)) continue;
        // For dino.svg the prefix is "dino." (5 characters), so "dino.red.css" (12) gives 12 - 5 -
        // 4 = 3 characters, "red".
        std::string skin = fileName.substr(prefix.size(), fileName.size() - prefix.size() - 4);
        // "dino.baby.red.css" would give "baby.red" here; the dot shows that it is a skin of
        // dino.baby.svg.
        if (skin.empty() || skin.find('.') != std::string::npos) continue;
        skins.emplace_back(skin, entry.path());
    }
    // Directory order is unspecified, so sorting keeps the order of baking the same on every
    // machine.
    std::sort(skins.begin(), skins.end());
    return skins;
}

Image Finished(Image image) {
    image.BleedColourIntoTransparent(BleedReach);
    return image;
}

} // namespace

ArtCollector::ArtCollector(fs::path sourceRoot_) : sourceRoot(std::move(sourceRoot_)) {}

std::string ArtCollector::NameOf(const fs::path& svgFile) const {
    if (svgFile.extension() != ".svg") throw BakeError(svgFile, "is not an .svg file");
    // Both paths are made canonical first, so links and ".." can't make a file inside the folder
    // look as if it were outside, or the reverse.
    fs::path relative = fs::weakly_canonical(svgFile).lexically_relative(fs::weakly_canonical(sourceRoot));
    if (relative.empty() || *relative.begin() == "..")
        throw BakeError(svgFile, "lies outside the art folder " + sourceRoot.string());
    // With the art folder as root, ui/leaf.svg becomes "ui/leaf", with forward slashes on every
    // platform.
    return relative.replace_extension().generic_string();
}

void ArtCollector::Add(const fs::path& svgFile) {
    std::string name = NameOf(svgFile);
    std::string text = ReadWhole(svgFile);
    SvgOutline outline = ReadSvgOutline(text, svgFile);
    if (!IsInCharactersFolder(fs::path(name))) return AddSingle(name, svgFile, text, outline);
    // The base character must go in before its skins, which are compared with it.
    AddCharacter(name, svgFile, outline, SvgDrawing(svgFile, text));
    AddSkins(name, svgFile, text, outline);
}

void ArtCollector::AddSingle(const std::string& name, const fs::path& file, const std::string& text,
                             const SvgOutline& outline) {
    SvgDrawing drawing(file, text);
    // Without a pivot of its own the sprite turns about its middle: (32, 16) for a drawing of 64
    // by 32.
    Vec2 pivot = outline.pivot ? drawing.ToPixels(*outline.pivot)
                               : Vec2(drawing.Width() * 0.5f, drawing.Height() * 0.5f);
    content.sprites.push_back({name, Finished(drawing.RenderWhole()), pivot});
}

void ArtCollector::AddSkins(const std::string& name, const fs::path& file, const std::string& text,
                            const SvgOutline& outline) {
    // Relies on the base character having just been added: with 10 sprites so far and 3 parts, its
    // sprites start at index 7. Indexes are kept instead of references because adding skins can
    // move the vector's storage.
    size_t partCount = content.characters.back().parts.size();
    size_t baseFirst = content.sprites.size() - partCount;
    for (const auto& [skin, stylesheetFile] : FindSkins(file)) {
        size_t skinFirst = content.sprites.size();
        AddCharacter(fmt::format("{}@{}", name, skin), file, outline,
                     SvgDrawing(file, text, ReadWhole(stylesheetFile), stylesheetFile));
        bool changed = false;
        // A skin is baked from the same outline, so its parts come in the same order and the i-th
        // sprites belong together. One differing image is enough.
        for (size_t i = 0; i < partCount; ++i)
            changed =
                changed || !(content.sprites[skinFirst + i].image == content.sprites[baseFirst + i].image);
        if (!changed)
            throw BakeError(stylesheetFile,
                            "changes nothing: the drawing's own <style> wins over a skin's rules "
                            "unless they are marked !important");
    }
}

void ArtCollector::AddCharacter(const std::string& name, const fs::path& file, const SvgOutline& outline,
                                const SvgDrawing& drawing) {
    Character character;
    character.name = name;
    // The default origin is the middle of the bottom edge: (32, 80) for a drawing of 64 by 80.
    character.origin = outline.origin ? drawing.ToPixels(*outline.origin)
                                      : Vec2(drawing.Width() * 0.5f, static_cast<float>(drawing.Height()));
    std::set<std::string> seen;
    for (const SvgTopElement& element : outline.elements) {
        if (NonDrawingElements.count(element.tag)) continue;
        // Only named groups become parts, so any other drawn element would silently be missing
        // from the character; it is reported instead.
        if (element.tag != "g" || element.id.empty())
            throw BakeError(file, element.line,
                            "<" + element.tag +
                                "> outside a named group would not be baked: put it in a <g id=...>");
        // The id becomes part of the sprite's name, so it can't be used twice within a character.
        if (!seen.insert(element.id).second)
            throw BakeError(file, element.line, "a second part named '" + element.id + "'");
        character.parts.push_back(AddPart(name, file, element, drawing));
    }
    if (character.parts.empty()) throw BakeError(file, "a character needs at least one <g id=...> part");
    content.characters.push_back(std::move(character));
}

CharacterPart ArtCollector::AddPart(const std::string& characterName, const fs::path& file,
                                    const SvgTopElement& group, const SvgDrawing& drawing) {
    // The sprite is cropped to the pixels the group really paints, which also sets its default
    // pivot, the middle of that box.
    PixelRect bounds = drawing.InkBounds(group.id);
    if (bounds.Empty()) throw BakeError(file, group.line, "part '" + group.id + "' draws nothing");
    Vec2 corner(bounds.x, bounds.y);
    Vec2 pivot = group.pivot ? drawing.ToPixels(*group.pivot)
                             : corner + Vec2(bounds.width * 0.5f, bounds.height * 0.5f);
    std::string sprite = characterName + "/" + group.id;
    // The sprite's pivot counts from the corner of its cropped image, the part's from the corner
    // of the whole drawing. With bounds starting at (10, 20) and a pivot at (15, 30), the sprite
    // stores (5, 10) and the part (15, 30).
    content.sprites.push_back({sprite, Finished(drawing.RenderElement(group.id, bounds)), pivot - corner});
    return {group.id, sprite, pivot, group.hidden};
}

AtlasContent ArtCollector::Take() {
    auto byName = [](const auto& a, const auto& b) { return a.name < b.name; };
    // Sorting puts equal names side by side, so the check below only has to compare neighbours.
    // Adding the same file twice is one way to fail it.
    std::sort(content.sprites.begin(), content.sprites.end(), byName);
    std::sort(content.characters.begin(), content.characters.end(), byName);
    for (size_t i = 1; i < content.sprites.size(); ++i)
        if (content.sprites[i].name == content.sprites[i - 1].name)
            throw BakeError(content.sprites[i].name, "is baked twice: two files give the same sprite name");
    // The content is moved out, so Take belongs after the last Add and is called once.
    return std::move(content);
}

} // namespace ff::bake
