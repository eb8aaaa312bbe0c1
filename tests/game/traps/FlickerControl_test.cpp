// The flame's light wavers within its ranges: it moves a little toward a new random target every frame, so
// a light that starts outside the ranges is drawn into them and then stays there.
#include "engine/graphics/light_2d.h"
#include "engine/scene/object.h"
#include "game/traps/FlickerControl.h"
#include "support/game_world.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

std::string Scene(const std::string& flicker) {
    return R"(
objects:
  - name: Torch
    components:
      - { type: Light2D, intensity: 3, outerRadius: 9 }
      - { type: FlickerControl, minIntensity: 0.8, maxIntensity: 1.2, minSize: 4, maxSize: 6, )" +
           flicker + R"( }
  - name: Other
    components: [{ type: Light2D, intensity: 1, outerRadius: 1 }]
)";
}

TEST(FlickerControl, DrawsItsOwnLightIntoTheRangesAndKeepsItThere) {
    GameWorld game(1, {{"scene.yaml", Scene("flickerSpeed: 12")}});
    game.Load("scene.yaml");
    Light2D& light = *game.world.FindByPath("Torch")->Get<Light2D>();
    float intensity = light.intensity, radius = light.outerRadius;
    int frames = 0;
    while ((intensity > 1.2f || radius > 6) && frames++ < 120) {
        game.Step();
        // Each is drawn down toward its range while above it.
        if (intensity > 1.2f) {
            EXPECT_LT(light.intensity, intensity) << "frame " << frames;
        }
        if (radius > 6) {
            EXPECT_LT(light.outerRadius, radius) << "frame " << frames;
        }
        intensity = light.intensity;
        radius = light.outerRadius;
    }
    ASSERT_LT(frames, 120);
    float lowest = 1e9f, highest = -1e9f;
    for (int frame = 0; frame < 10 * 60; ++frame) {
        game.Step();
        EXPECT_GE(light.intensity, 0.8f);
        EXPECT_LE(light.intensity, 1.2f);
        EXPECT_GE(light.outerRadius, 4);
        EXPECT_LE(light.outerRadius, 6);
        lowest = std::min(lowest, light.intensity);
        highest = std::max(highest, light.intensity);
    }
    EXPECT_GT(highest - lowest, 0.01f) << "it wavers";
}

TEST(FlickerControl, ActsOnTheLightItIsGiven) {
    GameWorld game(1, {{"scene.yaml", Scene("flameLight: /Other, flickerSpeed: 60")}});
    game.Load("scene.yaml");
    game.Step(30);
    EXPECT_EQ(game.world.FindByPath("Torch")->Get<Light2D>()->intensity, 3) << "its own light is left alone";
    Light2D& other = *game.world.FindByPath("Other")->Get<Light2D>();
    EXPECT_GE(other.outerRadius, 4);
    EXPECT_LE(other.outerRadius, 6);
}

} // namespace
} // namespace ff::test
