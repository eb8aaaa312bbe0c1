/*
 * Emits one repeating backdrop layer into a draw list and measures the quads that come out. The
 * atlas and template are built in memory with round sizes, so every edge has a known place. Quads
 * flattens the batches into rectangles, and the test sorts those into pictures and the ground
 * below them.
 */
#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/graphics/terrain.h"
#include "engine/scene/loader.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/components.h"
#include "support/memory_assets.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace ff;

namespace {

struct Span {
    float left, right, bottom, top;
};

/// The world rectangles of the quads a layer emitted, left to right.
std::vector<Span> Quads(const DrawList& list) {
    // Four vertices make a quad: the first holds its left bottom corner and the third its right
    // top. The sort makes the result independent of the order of emission.
    std::vector<Span> spans;
    for (auto& batch : list.world)
        for (size_t i = 0; i + 3 < batch.vertices.size(); i += 4)
            spans.push_back({batch.vertices[i].position.x, batch.vertices[i + 2].position.x,
                             batch.vertices[i].position.y, batch.vertices[i + 2].position.y});
    std::sort(spans.begin(), spans.end(), [](auto& a, auto& b) { return a.left < b.left; });
    return spans;
}

} // namespace

TEST(BackdropLayer, CopiesMeetEdgeToEdgeAndTheirGroundReachesTheBottomOfTheView) {
    RegisterComponents();
    loader::ClearCache();
    Store store;
    // A picture 2 units wide and 1 high, its pivot at the bottom centre.
    World world(test::MemoryAssets({{"atlas/b.yaml", R"(
ppu: 32
pages: [b-0.png]
sprites:
  b/hills: { page: 0, rect: [0, 0, 64, 32], pivot: [32, 32] }
)"},
                                    {"atlas/b-0.png", test::PngHeader(64, 64)},
                                    {"templates/hills.yaml", R"(
name: Hills
components:
  - { type: BackdropLayer, sprite: b/hills, factor: 1, baseline: 0, extendDown: true }
)"}}),
                store);
    SpriteAtlas atlas;
    atlas.Load(world, {"b"});
    Object* hills = world.Instantiate("templates/hills.yaml", {0, 0});
    ASSERT_NE(hills, nullptr);
    DrawList list;
    // The view spans x from -3 to 3 and y from -4 to 4.
    DrawContext context{list, atlas, {{-3, -4}, {3, 4}}};
    hills->Get<BackdropLayer>()->Emit(context);

    std::vector<Span> pictures, ground;
    // The baseline is 0, so a quad that starts below it can only be ground.
    for (const Span& quad : Quads(list)) (quad.bottom >= 0 ? pictures : ground).push_back(quad);
    // Copies 2 units wide with edges at -4, -2, 0, 2 and 4 cover the view, with one unit to spare
    // on each side.
    ASSERT_EQ(pictures.size(), 4u);
    ASSERT_EQ(ground.size(), 4u);
    EXPECT_FLOAT_EQ(pictures.front().left, -4);
    EXPECT_FLOAT_EQ(pictures.back().right, 4);
    for (size_t i = 1; i < pictures.size(); ++i) EXPECT_FLOAT_EQ(pictures[i].left, pictures[i - 1].right);
    for (const Span& strip : ground) {
        // Each strip hangs from the baseline down to the view's lower edge, so no gap shows under
        // the picture.
        EXPECT_FLOAT_EQ(strip.bottom, -4);
        EXPECT_FLOAT_EQ(strip.top, 0);
    }
    loader::ClearCache();
}
