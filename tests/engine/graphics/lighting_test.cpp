// The light map in the draw list: only scenes with lights have one; it starts from the ambient light, holds a
// pass for each point light in view, and cuts shadows only behind the casters a shadow light reaches; ground
// casts when its level says so.
#include "engine/graphics/draw_list.h"
#include "engine/graphics/light_2d.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/shadow_caster_2d.h"
#include "engine/scene/object.h"
#include "support/game_world.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

constexpr float Aspect = 16.0f / 9; // the default camera looks at the origin, 10 units to the top edge

DrawList Filled(GameWorld& game) {
    DrawList list;
    game.world.FindSystem<SceneRenderer>()->Fill(list, Aspect, false);
    return list;
}

/// A scene of its own: one sprite, and whatever lights and casters the test adds.
std::string Scene(const std::string& objects) {
    return R"(
objects:
  - name: Rock
    components: [{ type: Sprite, sprite: fern-valley/decor/rock }]
)" + objects;
}

TEST(Lighting, OnlyASceneWithLightsHasALightMap) {
    GameWorld unlit(1, {{"scene.yaml", Scene("")}});
    unlit.Load("scene.yaml");
    EXPECT_FALSE(Filled(unlit).lights.has_value());

    GameWorld lit(1, {{"scene.yaml", Scene(R"(
  - name: Dark
    components: [{ type: Light2D, kind: global, colour: [0.2, 0.1, 0.4, 1], intensity: 0.5 }]
)")}});
    lit.Load("scene.yaml");
    DrawList list = Filled(lit);
    ASSERT_TRUE(list.lights.has_value());
    EXPECT_NEAR(list.lights->ambient.r, 0.1f, 1e-5f);
    EXPECT_NEAR(list.lights->ambient.b, 0.2f, 1e-5f);
    EXPECT_TRUE(list.lights->passes.empty()) << "an ambient light draws no pass of its own";
    EXPECT_EQ(list.lights->litBatches, list.world.size());

    // Switched off, the scene is drawn as it is again.
    lit.world.FindByPath("Dark")->Get<Light2D>()->SetEnabled(false);
    EXPECT_FALSE(Filled(lit).lights.has_value());
}

TEST(Lighting, APointLightHasAPassOnlyWhileItReachesTheView) {
    GameWorld game(1, {{"scene.yaml", Scene(R"(
  - name: Lamp
    position: [5, 2]
    components: [{ type: Light2D, outerRadius: 3 }]
)")}});
    game.Load("scene.yaml");
    Object& lamp = *game.world.FindByPath("Lamp");
    ASSERT_EQ(Filled(game).lights->passes.size(), 1u);
    EXPECT_EQ(Filled(game).lights->ambient, (Colour{0, 0, 0, 1}))
        << "no ambient light: dark where it is not lit";
    lamp.SetPosition({20.5f, 0}); // its circle still reaches the edge at x = 17.8
    EXPECT_EQ(Filled(game).lights->passes.size(), 1u);
    lamp.SetPosition({21.5f, 0});
    ASSERT_TRUE(Filled(game).lights.has_value());
    EXPECT_TRUE(Filled(game).lights->passes.empty());
}

TEST(Lighting, ShadowsAreCutOnlyByEnabledCastersInReachOfAShadowLight) {
    GameWorld game(1, {{"scene.yaml", Scene(R"(
  - name: Lamp
    components: [{ type: Light2D, outerRadius: 6, shadowsEnabled: true }]
  - name: Near
    position: [3, 0]
    components: [{ type: BoxCollider }, { type: ShadowCaster2D }]
  - name: Far
    position: [9, 0]
    components: [{ type: ShadowCaster2D, points: [[-0.5, -0.5], [0.5, -0.5], [0.5, 0.5], [-0.5, 0.5]] }]
)")}});
    game.Load("scene.yaml");
    auto shadowVertices = [&] { return Filled(game).lights->passes.at(0).shadows.vertices.size(); };
    // A box seen from its left turns three sides away from the light; each one's shadow is six corners.
    EXPECT_EQ(shadowVertices(), 3u * 6);
    game.world.FindByPath("Near")->Get<ShadowCaster2D>()->SetEnabled(false);
    EXPECT_EQ(shadowVertices(), 0u) << "the far box lies out of the light's reach";
    game.world.FindByPath("Far")->SetPosition({-4, 0});
    EXPECT_EQ(shadowVertices(), 3u * 6);
    game.world.FindByPath("Lamp")->Get<Light2D>()->shadowsEnabled = false;
    EXPECT_EQ(shadowVertices(), 0u);
}

TEST(Lighting, GroundThatCastsIsCutIntoShortStretchesAlongItsWholeOutline) {
    auto scene = [](bool shadows) {
        return fmt::format(R"(
level:
  tileset: fern-valley/terrain/
  shadows: {}
  legend: {{ '#': ground }}
  sections:
    - at: [0, 0]
      map: |
        ....................
        ####################
        ####################
)",
                           shadows);
    };
    GameWorld plain(1, {{"scene.yaml", scene(false)}});
    plain.Load("scene.yaml");
    EXPECT_TRUE(plain.world.FindAllByType<ShadowCaster2D>().empty());

    GameWorld casting(1, {{"scene.yaml", scene(true)}});
    casting.Load("scene.yaml");
    float outline = 0;
    auto casters = casting.world.FindAllByType<ShadowCaster2D>();
    for (ShadowCaster2D* caster : casters) {
        auto shapes = caster->WorldShapes();
        ASSERT_EQ(shapes.size(), 1u);
        EXPECT_FALSE(shapes[0].closed);
        float length = 0;
        for (size_t i = 1; i < shapes[0].points.size(); ++i)
            length += Distance(shapes[0].points[i - 1], shapes[0].points[i]);
        EXPECT_LE(length, 8 + 1e-3f) << "a stretch is at most 8 units";
        // The caster stands at its stretch's middle, so that culling by distance finds it.
        Vec2 middle = (shapes[0].points.front() + shapes[0].points.back()) * 0.5f;
        EXPECT_LT(Distance(caster->GetObject().Position(), middle), 1e-3f);
        outline += length;
    }
    EXPECT_NEAR(outline, 2 * (20 + 2), 1e-3f) << "the stretches cover the whole outline once";
    EXPECT_EQ(casters.size(), 6u);
}

} // namespace
} // namespace ff::test
