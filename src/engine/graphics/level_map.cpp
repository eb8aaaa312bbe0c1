#include "engine/graphics/level_map.h"

#include "engine/graphics/terrain.h"
#include "engine/scene/loader.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <map>
#include <set>
#include <sstream>

namespace ff {

namespace {

constexpr size_t MaxSectionColumns = 60;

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

/// A legend entry and the file it was written in, for errors.
struct LegendEntry {
    YAML::Node node;
    std::string file;
};

/// Reads one legend into the level's; later entries win, so a level overrides what it includes.
void ReadLegend(const YAML::Node& node, LoadContext& context, std::map<char, LegendEntry>& legend,
                std::set<char>& ground) {
    if (!node) return;
    if (!node.IsMap()) ThrowDataError(context, node, "a legend maps characters to what they place");
    for (auto entry : node) {
        auto key = entry.first.as<std::string>();
        if (key.size() != 1) ThrowDataError(context, entry.first, "a legend key is one character");
        ground.erase(key[0]);
        legend.erase(key[0]);
        if (entry.second.IsScalar() && entry.second.Scalar() == "ground")
            ground.insert(key[0]);
        else
            legend[key[0]] = {entry.second, context.file};
    }
}

void BuildLevel(World& world, const YAML::Node& level, LoadContext& context, std::vector<Object*>& roots) {
    std::map<char, LegendEntry> legend;
    std::set<char> ground;
    std::string tileset;
    for (auto& shared : context.included["level"]) {
        FileScope scope(context, shared.file);
        const YAML::Node& node = shared.node;
        for (auto entry : node) {
            auto key = entry.first.as<std::string>();
            if (key != "legend" && key != "tileset")
                ThrowDataError(context, entry.first, "an included level gives only its legend and tileset");
        }
        ReadLegend(node["legend"], context, legend, ground);
        if (auto n = node["tileset"]) tileset = ReadScalar<std::string>(n, context, "a sprite prefix");
    }
    ReadLegend(level["legend"], context, legend, ground);
    if (auto n = level["tileset"]) tileset = ReadScalar<std::string>(n, context, "a sprite prefix");
    std::set<Cell> solid;
    std::vector<std::pair<Cell, char>> placed;
    for (auto section : level["sections"]) {
        Vec2 at{0, 0};
        if (section["at"]) FieldCodec<Vec2>::Read(at, section["at"], context);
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
                if (ground.count(c))
                    solid.insert(cell);
                else if (legend.count(c))
                    placed.push_back({cell, c});
                else if (c != '.' && c != ' ')
                    ThrowDataError(context, section["map"],
                                   fmt::format("map line {} uses '{}', which the legend lacks", row + 1, c));
            }
        }
    }
    if (!solid.empty()) {
        int x0 = solid.begin()->x, x1 = x0, y0 = solid.begin()->y, y1 = y0;
        for (auto& cell : solid) {
            x0 = std::min(x0, cell.x), x1 = std::max(x1, cell.x);
            y0 = std::min(y0, cell.y), y1 = std::max(y1, cell.y);
        }
        Object& object = world.CreateObject("Terrain");
        object.tag = "Ground";
        object.layer = std::max(0, world.LayerIndex("Ground"));
        auto& terrain = object.Add<Terrain>();
        terrain.tileset = tileset;
        terrain.origin = {static_cast<float>(x0), static_cast<float>(y0)};
        for (int y = y1; y >= y0; --y) {
            std::string row(static_cast<size_t>(x1 - x0 + 1), '.');
            for (int x = x0; x <= x1; ++x)
                if (solid.count({x, y})) row[static_cast<size_t>(x - x0)] = '#';
            terrain.rows.push_back(row);
        }
        roots.push_back(&object);
    }
    for (auto& [cell, c] : placed) {
        FileScope scope(context, legend[c].file);
        Object* object = loader::BuildNode(world, legend[c].node, nullptr, context);
        object->SetLocalPosition(object->LocalPosition() + Vec2(cell.x + 0.5f, static_cast<float>(cell.y)));
        roots.push_back(object);
    }
}

} // namespace

void RegisterLevelSections() { loader::RegisterSection("level", BuildLevel); }

} // namespace ff
