#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/graphics/terrain.h"
#include "engine/scene/world.h"
#include "support/memory_assets.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace ff;

namespace {

/// Tile names without their look-alike variants, which cells pick by position.
std::string Plain(std::string tile) {
    for (const char* variant : {"-2", "-3"})
        if (tile.size() > 2 && tile.compare(tile.size() - 2, 2, variant) == 0) tile.resize(tile.size() - 2);
    return tile;
}

} // namespace

TEST(Terrain, PicksATileForEveryNeighbourCase) {
    struct Case {
        std::vector<std::string> rows; // top row first
        int x, y;                      // the cell, counted from the bottom-left
        std::string tile;
        std::vector<std::string> corners;
    };
    const std::vector<std::string> block{"###", "###", "###"};
    const Case cases[] = {
        {{"#"}, 0, 0, "single", {}},
        {{"###"}, 0, 0, "thin-left", {}},
        {{"###"}, 1, 0, "thin", {}},
        {{"###"}, 2, 0, "thin-right", {}},
        {{"#", "#", "#"}, 0, 2, "single-top", {}},
        {{"#", "#", "#"}, 0, 1, "single-middle", {}},
        {{"#", "#", "#"}, 0, 0, "single-bottom", {}},
        {block, 0, 2, "top-left", {}},
        {block, 1, 2, "top", {}},
        {block, 2, 2, "top-right", {}},
        {block, 0, 1, "left", {}},
        {block, 1, 1, "fill", {}},
        {block, 2, 1, "right", {}},
        {block, 0, 0, "bottom-left", {}},
        {block, 1, 0, "bottom", {}},
        {block, 2, 0, "bottom-right", {}},
        // One open diagonal around an enclosed cell: the artist's inner-corner tile.
        {{".###", "####", "####"}, 1, 1, "inner-top-left", {}},
        {{"###.", "####", "####"}, 2, 1, "inner-top-right", {}},
        {{"####", "####", ".###"}, 1, 1, "inner-bottom-left", {}},
        {{"####", "####", "###."}, 2, 1, "inner-bottom-right", {}},
        // A one-wide wall standing on the ground opens both diagonals of the cell under it.
        {{".#.", "###", "###"}, 1, 1, "fill", {"inner-top-left", "inner-top-right"}},
        // An open side and an open diagonal: the edge tile, with the corner drawn over it.
        {{".#.", ".##", ".##"}, 1, 1, "left", {"inner-top-right"}},
        {{"###", ".##", ".##"}, 1, 2, "top", {"inner-bottom-left"}},
    };
    for (const Case& c : cases) {
        Terrain terrain;
        terrain.rows = c.rows;
        std::string where = c.rows.front() + "... at " + std::to_string(c.x) + "," + std::to_string(c.y);
        EXPECT_EQ(Plain(terrain.TileFor(c.x, c.y)), c.tile) << where;
        EXPECT_EQ(terrain.InnerCornersFor(c.x, c.y), c.corners) << where;
    }
}

TEST(Terrain, OutlinesCoverOnlyTheCharactersAsked) {
    Terrain terrain;
    terrain.rows = {"%##"};
    terrain.solid = "#%";
    using Loop = std::vector<Vec2>;
    EXPECT_EQ(terrain.Outlines("%"), (std::vector<Loop>{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}));
    EXPECT_EQ(terrain.Outlines("#"), (std::vector<Loop>{{{1, 0}, {3, 0}, {3, 1}, {1, 1}}}));
    EXPECT_EQ(terrain.Outlines(), (std::vector<Loop>{{{0, 0}, {3, 0}, {3, 1}, {0, 1}}}));
}

TEST(Terrain, NeighbouringTilesMeetEdgeToEdgeWithoutSamplingPastTheCell) {
    // Tiles of 96 px at 64 px to the unit: a cell of 64 px with 16 px of overhang on each side.
    Store store;
    World world(test::MemoryAssets({{"atlas/t.yaml", R"(
ppu: 64
pages: [t-0.png]
sprites:
  t/thin-left: { page: 0, rect: [0, 0, 96, 96], pivot: [48, 48] }
  t/thin-right: { page: 0, rect: [100, 0, 96, 96], pivot: [48, 48] }
)"},
                                    {"atlas/t-0.png", test::PngHeader(256, 128)}}),
                store);
    SpriteAtlas atlas;
    atlas.Load(world, {"t"});
    Terrain terrain;
    terrain.rows = {"##"};
    terrain.tileset = "t/";
    DrawList list;
    DrawContext context{list, atlas, {{-5, -5}, {5, 5}}};
    terrain.Emit(context);

    ASSERT_EQ(list.world.size(), 1u);
    const auto& vertices = list.world[0].vertices;
    ASSERT_EQ(vertices.size(), 8u); // two quads, corners counter-clockwise from the bottom-left
    const float texel = 1.0f / 256;
    // The left tile keeps its overhang to the open left and stops at the shared edge; so does the right.
    EXPECT_FLOAT_EQ(vertices[0].position.x, -0.25f);
    EXPECT_FLOAT_EQ(vertices[1].position.x, 1.0f);
    EXPECT_FLOAT_EQ(vertices[4].position.x, 1.0f);
    EXPECT_FLOAT_EQ(vertices[5].position.x, 2.25f);
    // At the shared edge each samples half a texel inside its own cell (pixel 80 of the first tile, 16 of
    // the second), never the transparent border beyond it.
    EXPECT_FLOAT_EQ(vertices[1].uv.x, 79.5f * texel);
    EXPECT_FLOAT_EQ(vertices[4].uv.x, (100 + 16.5f) * texel);
}

// The marked look-alikes are there to break up the ground; picked on a lattice they lined up in rows and
// diagonals of the same mark, which read as a pattern of their own.
TEST(Terrain, MarkedTilesScatterWithoutLiningUp) {
    constexpr int Width = 240, Height = 40;
    Terrain terrain;
    terrain.rows.assign(Height, std::string(Width, '#'));
    std::set<int> topGaps;
    int lastTop = -1, tops = 0;
    for (int x = 1; x < Width - 1; ++x) {
        if (terrain.TileFor(x, Height - 1) != "top-2") continue;
        if (lastTop >= 0) topGaps.insert(x - lastTop);
        lastTop = x, ++tops;
    }
    EXPECT_GT(tops, Width / 10) << "marked tops are too rare to show";
    EXPECT_GE(topGaps.size(), 4u) << "the marked tops of a run repeat at a fixed step";

    std::map<std::string, int> count;
    std::map<std::string, std::set<int>> rising, falling; // the diagonals their cells lie on, modulo 7
    for (int y = 1; y < Height - 2; ++y)
        for (int x = 1; x < Width - 1; ++x) {
            std::string tile = terrain.TileFor(x, y);
            ++count[tile];
            rising[tile].insert((x + y) % 7);
            falling[tile].insert((x - y + 7 * Height) % 7);
        }
    int fills = count["fill"] + count["fill-2"] + count["fill-3"];
    for (const char* variant : {"fill-2", "fill-3"}) {
        SCOPED_TRACE(variant);
        EXPECT_GT(count[variant], fills / 50) << "too rare to show";
        EXPECT_LT(count[variant], fills / 10) << "so common that it becomes the ground's look";
        EXPECT_EQ(rising[variant].size(), 7u) << "lined up on diagonals";
        EXPECT_EQ(falling[variant].size(), 7u) << "lined up on diagonals";
    }
}
