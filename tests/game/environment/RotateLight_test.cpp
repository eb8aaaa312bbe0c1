// The swinging lamp: its angle grows to the limit, turns there (passing it by at most one step) and swings
// back to the other limit, about the rotation it hung at; the light it carries moves with it.
#include "engine/scene/object.h"
#include "game/environment/RotateLight.h"
#include "support/game_world.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

constexpr float Speed = 60, Limit = 10; // degrees a second; degrees either way
constexpr float Step = Speed / 60;      // degrees a frame
constexpr float Tilt = 5;               // the rotation it hangs at

TEST(RotateLight, SwingsBetweenItsLimitsAboutWhereItHung) {
    GameWorld game(1, {{"scene.yaml", fmt::format(R"(
objects:
  - name: Lamp
    rotation: {}
    components: [{{ type: RotateLight, rotationSpeed: {}, maxRotationAngle: {} }}]
    children:
      - {{ name: Light, position: [0, -2] }}
)",
                                                  Tilt, Speed, Limit)}});
    game.Load("scene.yaml");
    Object& lamp = *game.world.FindByPath("Lamp");
    Object& light = *game.world.FindByPath("Lamp/Light");
    auto& swing = *lamp.Get<RotateLight>();

    float highest = -1e9f, lowest = 1e9f;
    int turns = 0;
    bool growing = true;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        game.Step();
        float angle = swing.CurrentAngle();
        EXPECT_NEAR(lamp.LocalRotation(), Tilt + angle, 1e-3f);
        highest = std::max(highest, angle);
        lowest = std::min(lowest, angle);
        if (swing.RotatingClockwise() != growing) {
            growing = swing.RotatingClockwise();
            ++turns;
            EXPECT_GE(std::abs(angle), Limit) << "it turns only once it has reached a limit";
        }
    }
    EXPECT_GE(turns, 4);
    EXPECT_GE(highest, Limit);
    EXPECT_LE(highest, Limit + Step + 1e-3f) << "it may pass the limit by one step, not more";
    EXPECT_LE(lowest, -Limit);
    EXPECT_GE(lowest, -Limit - Step - 1e-3f);

    // The light swings in the picture: sideways of the hook, on either side in turn.
    float leftmost = 1e9f, rightmost = -1e9f;
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        leftmost = std::min(leftmost, light.Position().x);
        rightmost = std::max(rightmost, light.Position().x);
    }
    EXPECT_GT(rightmost - leftmost, 0.5f);
}

} // namespace
} // namespace ff::test
