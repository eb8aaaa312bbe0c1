/*
 * Reads baked atlas descriptions into tables that turn names into sprite frames and character
 * parts. Load takes each atlas in turn: its pages first, because their pixel sizes are needed to
 * turn sprite rectangles into uv, then sprites, then characters. Pages of every atlas share one
 * list, and a frame's texture indexes it. The Find methods only read what Load has stored.
 */
#include "engine/graphics/sprite_atlas.h"

#include "engine/base/data_error.h"
#include "engine/base/log.h"

#include <yaml-cpp/yaml.h>

namespace ff {

namespace {
/// A PNG's size from its header, which is all the windowless world needs of the picture.
Vec2 PngSize(const std::optional<std::string>& bytes, const std::string& file) {
    // The width and height are the last eight of a PNG's first 24 bytes, so a shorter file cannot
    // be read here.
    if (!bytes || bytes->size() < 24 || bytes->compare(1, 3, "PNG") != 0)
        throw DataError(fmt::format("{}: an atlas page is missing or not a PNG", file));
    auto word = [&](size_t at) {
        auto b = [&](size_t i) {
            // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended
            // over the higher bytes.
            return static_cast<uint32_t>(static_cast<unsigned char>((*bytes)[at + i]));
        };
        // PNG stores its numbers with the highest byte first: 0, 0, 4, 0 gives 1024.
        return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
    };
    return {static_cast<float>(word(16)), static_cast<float>(word(20))};
}
} // namespace

void SpriteAtlas::Load(World& world, const std::vector<std::string>& atlasNames) {
    for (auto& name : atlasNames) {
        std::string file = "atlas/" + name + ".yaml";
        auto text = world.ReadAsset(file);
        if (!text) throw DataError(fmt::format("{}: atlas not baked", file));
        YAML::Node root = YAML::Load(*text);
        float ppu = root["ppu"].as<float>();
        // Page numbers in the file start at 0 for each atlas. With two pages already loaded, this
        // atlas's page 1 becomes texture 3.
        int firstPage = static_cast<int>(pages.size());
        std::vector<Vec2> pageSizes;
        for (auto page : root["pages"]) {
            pages.push_back(page.as<std::string>());
            pageSizes.push_back(PngSize(world.ReadAsset("atlas/" + pages.back()), file));
        }
        for (auto sprite : root["sprites"]) {
            auto rect = sprite.second["rect"];
            auto pivot = sprite.second["pivot"];
            int page = sprite.second["page"].as<int>();
            if (page < 0 || page >= static_cast<int>(pageSizes.size()))
                throw DataError(fmt::format("{}: bad page", file));
            Vec2 pageSize = pageSizes[page];
            float x = rect[0].as<float>(), y = rect[1].as<float>(), w = rect[2].as<float>(),
                  h = rect[3].as<float>();
            SpriteFrame frame;
            frame.texture = firstPage + page;
            // On a page 200 pixels wide, x 100 and w 50 give u from 0.5 to 0.75.
            frame.uvMin = {x / pageSize.x, y / pageSize.y};
            frame.uvMax = {(x + w) / pageSize.x, (y + h) / pageSize.y};
            frame.texel = Vec2(1, 1) / pageSize;
            frame.size = {w / ppu, h / ppu};
            // The bake gives the pivot from the top-left in pixels; the world measures from the bottom-left,
            // y up.
            frame.pivot = {pivot[0].as<float>() / ppu, (h - pivot[1].as<float>()) / ppu};
            // A name that occurs again, even in a later atlas, replaces the earlier frame.
            sprites[sprite.first.as<std::string>()] = frame;
        }
        for (auto character : root["characters"]) {
            CharacterParts parts;
            Vec2 origin{character.second["origin"][0].as<float>(), character.second["origin"][1].as<float>()};
            for (auto part : character.second["parts"]) {
                Vec2 pivot{part["pivot"][0].as<float>(), part["pivot"][1].as<float>()};
                // Pixel y grows downwards, hence the swapped subtraction: origin (10, 40), pivot
                // (14, 24) and ppu 16 give (0.25, 1).
                parts.parts.push_back({part["name"].as<std::string>(),
                                       part["sprite"].as<std::string>(),
                                       {(pivot.x - origin.x) / ppu, (origin.y - pivot.y) / ppu},
                                       part["hidden"].as<bool>(false)});
            }
            characters[character.first.as<std::string>()] = std::move(parts);
        }
    }
}

// The pointer leads into the map and stays valid while other sprites are added; null means the
// name is unknown.
const SpriteFrame* SpriteAtlas::Find(const std::string& name) const {
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : &it->second;
}

const CharacterParts* SpriteAtlas::FindCharacter(const std::string& name) const {
    auto it = characters.find(name);
    return it == characters.end() ? nullptr : &it->second;
}

} // namespace ff
