/*
 * Turns sprites and characters into PNG pages and one YAML index. Write finds the distinct images,
 * packs one padded rectangle for each, composes the pages and then writes the files. Two
 * numberings run side by side, that of sprites and that of distinct images, joined by
 * `spriteToImage`; packed places follow the image numbering. UniqueImages points into the
 * content's sprites, so the content must stay unchanged until the pages are composed.
 */
#include "atlas_writer.h"

#include "atlas_packer.h"
#include "bake_error.h"
#include "output_file.h"

#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <map>

namespace ff::bake {
namespace {

namespace fs = std::filesystem;

constexpr int LargestPageSide = 2048;
/// Pixels of repeated edge around each sprite on its page.
constexpr int Padding = 2;

/// Sprites that render the same pixels (a skin that leaves a part alone) share one place on the page.
struct UniqueImages {
    // Borrowed from the sprite list, not owned; growing or moving that list would leave these
    // pointers dangling.
    std::vector<const Image*> images;
    // One entry for each sprite, in order: its index into `images`.
    std::vector<int> spriteToImage;
};

// Sprites A, B and a copy of A give `images` [A, B] and `spriteToImage` [0, 1, 0].
UniqueImages FindUniqueImages(const std::vector<Sprite>& sprites) {
    UniqueImages unique;
    std::multimap<size_t, int> byHash;
    for (const Sprite& sprite : sprites) {
        size_t hash = std::hash<std::string_view>()(std::string_view(
            reinterpret_cast<const char*>(sprite.image.Bytes().data()), sprite.image.Bytes().size()));
        int found = -1;
        // An equal hash only nominates a candidate; the full comparison decides. It includes width
        // and height, without which a blank 2x8 image would match a blank 4x4 one, as their bytes
        // are the same.
        for (auto [at, end] = byHash.equal_range(hash); at != end; ++at)
            if (*unique.images[at->second] == sprite.image) found = at->second;
        if (found < 0) {
            found = static_cast<int>(unique.images.size());
            unique.images.push_back(&sprite.image);
            byHash.emplace(hash, found);
        }
        unique.spriteToImage.push_back(found);
    }
    return unique;
}

std::vector<PackSize> PaddedSizes(const std::vector<Sprite>& sprites, const UniqueImages& unique) {
    std::vector<PackSize> sizes;
    for (const Image* image : unique.images)
        sizes.push_back({image->Width() + 2 * Padding, image->Height() + 2 * Padding});
    // Goes through the sprites and not the distinct images, because the error needs a sprite's
    // name. Checking here also keeps the packer from throwing its own exception, which names
    // nothing. The border counts: a sprite 2044 pixels wide becomes 2048 and passes, while 2045
    // becomes 2049 and throws.
    for (size_t i = 0; i < sprites.size(); ++i) {
        PackSize size = sizes[unique.spriteToImage[i]];
        if (size.width > LargestPageSide || size.height > LargestPageSide)
            throw BakeError(sprites[i].name,
                            fmt::format("is {}x{} pixels, too large for a {}x{} page",
                                        sprites[i].image.Width(), sprites[i].image.Height(),
                                        LargestPageSide - 2 * Padding, LargestPageSide - 2 * Padding));
    }
    return sizes;
}

std::vector<Image> ComposePages(const UniqueImages& unique, const PackResult& packed) {
    std::vector<Image> pages;
    for (PackSize size : packed.pages) pages.emplace_back(size.width, size.height);
    for (size_t i = 0; i < unique.images.size(); ++i) {
        // The place is the corner of the padded rectangle, so a picture placed at (0, 0) starts at
        // (2, 2) and its repeated edge fills the two pixels before it.
        const PackPlace& place = packed.places[i];
        pages[place.page].PlaceExtruded(*unique.images[i], place.x + Padding, place.y + Padding, Padding);
    }
    return pages;
}

/// Plain YAML scalars for the names we make; anything unusual is quoted.
std::string Scalar(const std::string& text) {
    // '@' is reserved at the start of a plain YAML scalar but allowed further in, so `NAME@SKIN`
    // stays unquoted. Empty text is written as a pair of quotes, since nothing at all would read
    // as null.
    bool plain = !text.empty() &&
                 text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                        "0123456789_-./@") == std::string::npos &&
                 text.front() != '@' && text.front() != '-' && text.front() != '.';
    if (plain) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

/// Pixel positions to the hundredth, written as briefly as they read back.
std::string Number(float value) {
    // Rounding in double keeps the text short: 1.1f comes out as 1.1, where the float merely
    // widened would print as 1.100000023841858. A value of -0.004 rounds to negative zero, which
    // the next line replaces.
    double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    if (rounded == 0) rounded = 0; // no "-0"
    return fmt::format("{}", rounded);
}

std::string Point(Vec2 point) { return fmt::format("[{}, {}]", Number(point.x), Number(point.y)); }

std::string Yaml(int pixelsPerUnit, const std::vector<std::string>& pageFiles, const AtlasContent& content,
                 const UniqueImages& unique, const PackResult& packed) {
    std::string yaml = "# Baked from the SVG art; edit that, not this.\n";
    yaml += fmt::format("ppu: {}\n", pixelsPerUnit);
    yaml += "pages: [";
    for (size_t i = 0; i < pageFiles.size(); ++i) yaml += (i ? ", " : "") + Scalar(pageFiles[i]);
    yaml += "]\n";
    // An empty map needs its braces, because a bare `sprites:` would read back as null.
    yaml += content.sprites.empty() ? "sprites: {}\n" : "sprites:\n";
    for (size_t i = 0; i < content.sprites.size(); ++i) {
        const Sprite& sprite = content.sprites[i];
        // Sprites that share an image repeat the same page and rect but keep their own name and
        // pivot. The rect leaves out the padding, just as ComposePages drew it.
        const PackPlace& place = packed.places[unique.spriteToImage[i]];
        yaml += fmt::format("  {}: {{ page: {}, rect: [{}, {}, {}, {}], pivot: {} }}\n", Scalar(sprite.name),
                            place.page, place.x + Padding, place.y + Padding, sprite.image.Width(),
                            sprite.image.Height(), Point(sprite.pivot));
    }
    yaml += content.characters.empty() ? "characters: {}\n" : "characters:\n";
    for (const Character& character : content.characters) {
        yaml += fmt::format("  {}:\n    origin: {}\n    parts:\n", Scalar(character.name),
                            Point(character.origin));
        // A YAML list and not a map, because the order of the parts is their drawing order.
        // `hidden` is written only when true.
        for (const CharacterPart& part : character.parts)
            yaml += fmt::format("      - {{ name: {}, sprite: {}, pivot: {}{} }}\n", Scalar(part.name),
                                Scalar(part.sprite), Point(part.pivot), part.hidden ? ", hidden: true" : "");
    }
    return yaml;
}

} // namespace

AtlasWriter::AtlasWriter(fs::path outputFolder_, std::string name_, int pixelsPerUnit_)
    : outputFolder(std::move(outputFolder_)), name(std::move(name_)), pixelsPerUnit(pixelsPerUnit_) {}

fs::path AtlasWriter::PagePath(int page) const { return outputFolder / fmt::format("{}-{}.png", name, page); }

void AtlasWriter::RemovePagesFrom(int firstUnused) const {
    // An earlier bake may have needed more pages than this one. Those from `firstUnused` on are
    // deleted until a number has no file.
    for (int page = firstUnused; fs::exists(PagePath(page)); ++page) fs::remove(PagePath(page));
}

// With no sprites there are no pages: old ones are removed from number 0 on, and the YAML is still
// written, with empty lists.
void AtlasWriter::Write(const AtlasContent& content) const {
    UniqueImages unique = FindUniqueImages(content.sprites);
    PackResult packed = AtlasPacker(LargestPageSide).Pack(PaddedSizes(content.sprites, unique));
    std::vector<Image> pages = ComposePages(unique, packed);
    std::error_code fault;
    // The error code form lets a failure be reported as a BakeError that names the folder.
    fs::create_directories(outputFolder, fault);
    if (fault) throw BakeError(outputFolder, "cannot be made: " + fault.message());
    std::vector<std::string> pageFiles;
    for (size_t i = 0; i < pages.size(); ++i) {
        WritePng(PagePath(static_cast<int>(i)), pages[i]);
        pageFiles.push_back(PagePath(static_cast<int>(i)).filename().string());
    }
    RemovePagesFrom(static_cast<int>(pages.size()));
    // The index is written last, so a throw from any step above leaves an existing YAML as it was.
    WriteFile(outputFolder / (name + ".yaml"), Yaml(pixelsPerUnit, pageFiles, content, unique, packed));
}

} // namespace ff::bake
