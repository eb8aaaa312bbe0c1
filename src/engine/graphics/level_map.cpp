#include "engine/graphics/level_map.h"

#include "engine/graphics/terrain.h"
#include "engine/physics/collider.h"
#include "engine/scene/loader.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace ff {

namespace {

constexpr size_t MaxSectionColumns = 60;
constexpr float FarthestSection = 1e6f; // units from the origin
constexpr const char* DefaultGroundLayer = "Ground";

struct Cell {
    int x, y;
    bool operator<(const Cell& o) const { return std::tie(x, y) < std::tie(o.x, o.y); }
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// A legend entry and the file it was written in, for errors. `under` names the object its copies hang
/// from (say, the fruit manager, which gathers the points below it); empty, they are roots of the scene.
struct LegendEntry {
    YAML::Node node;
    std::string file;
    std::string under;
};

/// What the characters of a level's maps stand for: ground (by the layer it is on) or objects to place.
struct Legend {
    std::map<char, LegendEntry> objects;
    std::map<char, std::string> ground; // character to layer name
    std::string tileset;
    bool shadows = false; // the ground casts shadows

    /// Reads one legend; later entries win, so a level overrides what it includes.
    void Read(const YAML::Node& node, LoadContext& context) {
        if (!node) return;
        if (!node.IsMap()) ThrowDataError(context, node, "a legend maps characters to what they place");
        for (auto entry : node) {
            auto key = ReadScalar<std::string>(entry.first, context, "a character");
            if (key.size() != 1) ThrowDataError(context, entry.first, "a legend key is one character");
            ground.erase(key[0]);
            objects.erase(key[0]);
            const YAML::Node& value = entry.second;
            if (value.IsScalar() && value.Scalar() == "ground")
                ground[key[0]] = DefaultGroundLayer;
            else if (value.IsMap() && value["ground"] && value.size() == 1)
                ground[key[0]] = GroundLayer(value["ground"], context);
            else
                objects[key[0]] = Placed(value, context);
        }
    }

    static LegendEntry Placed(const YAML::Node& value, LoadContext& context) {
        if (!value.IsMap() || !value["under"]) return {value, context.file, {}};
        // A copy without the key: the node read from the file is shared with later loads (and assigning
        // one node to another would write through to it).
        YAML::Node node = YAML::Clone(value);
        node.remove("under");
        return {node, context.file,
                ReadScalar<std::string>(value["under"], context, "the path of an object")};
    }

    static std::string GroundLayer(const YAML::Node& node, LoadContext& context) {
        auto layer = ReadScalar<std::string>(node, context, "a layer name");
        if (context.world.LayerIndex(layer) < 0)
            ThrowDataError(context, node, fmt::format("unknown layer '{}'", layer));
        return layer;
    }
};

/// The legend, tileset and shadows of one level section or of a file it includes.
void ReadLook(Legend& legend, const YAML::Node& node, LoadContext& context) {
    legend.Read(node["legend"], context);
    if (auto n = node["tileset"]) legend.tileset = ReadScalar<std::string>(n, context, "a sprite prefix");
    if (auto n = node["shadows"]) FieldCodec<bool>::Read(legend.shadows, n, context);
}

Legend ReadLegends(const YAML::Node& level, LoadContext& context) {
    Legend legend;
    for (auto& shared : context.included["level"]) {
        FileScope scope(context, shared.file);
        const YAML::Node& node = shared.node;
        if (!node.IsMap()) ThrowDataError(context, node, "a level gives its legend and sections");
        for (auto entry : node) {
            auto key = ReadScalar<std::string>(entry.first, context, "a key");
            if (key != "legend" && key != "tileset" && key != "shadows")
                ThrowDataError(context, entry.first,
                               "an included level gives only its legend, tileset and shadows");
        }
        ReadLook(legend, node, context);
    }
    ReadLook(legend, level, context);
    return legend;
}

/// Every section's cells, in world units: ground by its character, and the objects to place.
struct LevelCells {
    std::map<Cell, char> ground;
    std::vector<std::pair<Cell, char>> placed;
};

LevelCells ReadSections(const YAML::Node& level, const Legend& legend, LoadContext& context) {
    LevelCells cells;
    const YAML::Node& sections = level["sections"];
    if (sections && !sections.IsSequence()) ThrowDataError(context, sections, "sections must be a list");
    for (auto section : sections) {
        if (!section.IsMap()) ThrowDataError(context, section, "a section gives its map and where it is");
        Vec2 at{0, 0};
        if (section["at"]) FieldCodec<Vec2>::Read(at, section["at"], context);
        // Cells are counted in ints; a section beyond this could not be reached anyway.
        if (std::abs(at.x) > FarthestSection || std::abs(at.y) > FarthestSection)
            ThrowDataError(context, section["at"],
                           fmt::format("a section lies within {} units", FarthestSection));
        auto lines = Lines(ReadScalar<std::string>(section["map"], context, "a text map"));
        for (size_t row = 0; row < lines.size(); ++row) {
            if (lines[row].size() > MaxSectionColumns)
                ThrowDataError(
                    context, section["map"],
                    fmt::format("map line {} is wider than {} columns", row + 1, MaxSectionColumns));
            int y = static_cast<int>(at.y) + static_cast<int>(lines.size() - 1 - row);
            for (size_t column = 0; column < lines[row].size(); ++column) {
                char c = lines[row][column];
                Cell cell{static_cast<int>(at.x) + static_cast<int>(column), y};
                if (legend.ground.count(c))
                    cells.ground[cell] = c;
                else if (legend.objects.count(c))
                    cells.placed.push_back({cell, c});
                else if (c != '.' && c != ' ')
                    ThrowDataError(context, section["map"],
                                   fmt::format("map line {} uses '{}', which the legend lacks", row + 1, c));
            }
        }
    }
    return cells;
}

/// One piece of terrain over all the ground, drawn as one so that its edges fall only where ground meets
/// open air. Ground on other layers than the first (say, faces that cannot be climbed) collides through a
/// child of its own.
void BuildTerrain(World& world, const Legend& legend, const LevelCells& cells, std::vector<Object*>& roots) {
    int x0 = cells.ground.begin()->first.x, x1 = x0, y0 = cells.ground.begin()->first.y, y1 = y0;
    for (auto& [cell, c] : cells.ground) {
        x0 = std::min(x0, cell.x), x1 = std::max(x1, cell.x);
        y0 = std::min(y0, cell.y), y1 = std::max(y1, cell.y);
    }
    Object& object = world.CreateObject("Terrain");
    object.tag = "Ground";
    object.layer = std::max(0, world.LayerIndex(DefaultGroundLayer));
    auto& terrain = object.Add<Terrain>();
    terrain.tileset = legend.tileset;
    terrain.castShadows = legend.shadows;
    terrain.origin = {static_cast<float>(x0), static_cast<float>(y0)};
    for (int y = y1; y >= y0; --y) {
        std::string row(static_cast<size_t>(x1 - x0 + 1), '.');
        for (int x = x0; x <= x1; ++x)
            if (auto it = cells.ground.find({x, y}); it != cells.ground.end())
                row[static_cast<size_t>(x - x0)] = it->second;
        terrain.rows.push_back(row);
    }
    std::map<std::string, std::string> byLayer; // layer name to its characters
    for (auto& [c, layer] : legend.ground) byLayer[layer] += c;
    terrain.solid.clear();
    for (auto& [layer, chars] : byLayer) terrain.solid += chars;
    terrain.collide = byLayer[DefaultGroundLayer];
    for (auto& [layer, chars] : byLayer) {
        if (layer == DefaultGroundLayer) continue;
        Object& part = world.CreateObject("Ground on " + layer, &object);
        part.tag = "Ground";
        part.layer = world.LayerIndex(layer);
        auto& outline = part.Add<OutlineCollider>();
        outline.loops = terrain.Outlines(chars);
        outline.offset = terrain.origin;
    }
    roots.push_back(&object);
}

void BuildLevel(World& world, const YAML::Node& level, LoadContext& context, std::vector<Object*>& roots) {
    if (!level.IsMap()) ThrowDataError(context, level, "a level gives its legend and sections");
    Legend legend = ReadLegends(level, context);
    LevelCells cells = ReadSections(level, legend, context);
    if (!cells.ground.empty()) BuildTerrain(world, legend, cells, roots);
    for (auto& [cell, c] : cells.placed) {
        const LegendEntry& entry = legend.objects.at(c);
        FileScope scope(context, entry.file);
        Object* parent = nullptr;
        if (!entry.under.empty() && !(parent = world.FindByPath(entry.under)))
            ThrowDataError(context, entry.node,
                           fmt::format("'{}' is placed under '{}', which the scene lacks", c, entry.under));
        Object* object = loader::BuildNode(world, entry.node, parent, context);
        // The cell is a place in the world, wherever the object hangs.
        object->SetPosition(object->LocalPosition() + Vec2(cell.x + 0.5f, static_cast<float>(cell.y)));
        if (!parent) roots.push_back(object);
    }
}

} // namespace

void RegisterLevelSections() { loader::RegisterSection("level", BuildLevel); }

} // namespace ff
