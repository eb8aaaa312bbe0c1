// A sprite's bending parameters: read from data, summed into a bend, and drawn as a curve that leaves the
// foot in place.
#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/graphics/sprite_material.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace ff;

TEST(SpriteMaterial, ParametersBendByTheirReachAndUnknownOnesReadAsZero) {
    SpriteMaterial material;
    material.SetReach("lean", 0.5f);
    material.Set("lean", 2);
    material.Set("tint", 7); // no reach: it does not bend
    material.SetReach("gust", -0.25f);
    material.Set("gust", 1);
    EXPECT_FLOAT_EQ(material.Get("lean"), 2);
    EXPECT_FLOAT_EQ(material.Get("missing"), 0);
    EXPECT_FLOAT_EQ(material.Bend(), 2 * 0.5f - 0.25f);
}

TEST(SpriteMaterial, ABendShiftsTheTopAlongACurveAndKeepsTheFootInPlace) {
    // A picture 1 wide and 2 high, its pivot on its bottom edge and 0.5 above it (a foot sunk in the ground).
    for (float pivotY : {0.0f, 0.5f}) {
        SpriteFrame frame;
        frame.size = {1, 2};
        frame.pivot = {0.5f, pivotY};
        frame.uvMax = {1, 1};
        DrawList list;
        SpriteAtlas atlas;
        DrawContext context{list, atlas, {{-10, -10}, {10, 10}}};
        context.Frame(frame, Affine::Compose({3, 0}, false, 0, {1, 1}), {}, false, 0, 0.4f);
        ASSERT_EQ(list.world.size(), 1u);
        float top = 2 - pivotY;
        for (const Vertex& v : list.world[0].vertices) {
            float height = std::max(v.position.y, 0.0f) / top;
            float shift = 0.4f * height * height; // nothing at or below the pivot, 0.4 at the top
            EXPECT_NEAR(std::abs(v.position.x - 3 - shift), 0.5f, 1e-4f) << "at y " << v.position.y;
        }
        auto topLeft = std::max_element(list.world[0].vertices.begin(), list.world[0].vertices.end(),
                                        [](auto& a, auto& b) { return a.position.y < b.position.y; });
        EXPECT_FLOAT_EQ(topLeft->uv.y, 0) << "the top row of the picture is drawn at the top";
    }
}
