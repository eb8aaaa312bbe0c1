// The Fern Valley backdrop: each layer follows the camera by its share of the camera's travel, and after a
// long jump of the camera steps one repeat a frame towards it until it has caught up.
#include "engine/graphics/camera.h"
#include "environment_field.h"
#include "game/environment/ParllaxBackground.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

struct Backdrop {
    EnvironmentField field;
    CameraRig& rig = *field.game.world.FindSystem<CameraRig>();
    Object& eye = *field.Find("Eye");
    Object& mountains = *field.Find("Backdrop/Mountains");

    Backdrop() {
        eye.SetPosition(rig.Centre());
        eye.SetActive(true);
        field.game.Step(2);
    }
    /// Puts the camera at `at` at the end of the next frame.
    void Look(Vec2 at) {
        eye.SetPosition(at);
        rig.Snap();
        field.game.Step();
    }
};

TEST(ParllaxBackground, ALayerFollowsItsShareOfTheCamerasTravel) {
    Backdrop backdrop;
    Vec2 start = backdrop.mountains.Position(), camera = backdrop.rig.Centre();
    backdrop.Look(camera + Vec2(4, 2));
    backdrop.field.game.Step();
    Vec2 moved = backdrop.mountains.Position() - start;
    EXPECT_NEAR(moved.x, 4 * 0.9f, 1e-3f);
    EXPECT_NEAR(moved.y, 2 * 0.9f, 1e-3f);
}

TEST(ParllaxBackground, AfterALongJumpTheLayerStepsOneRepeatAFrameUntilItHasCaughtUp) {
    Backdrop backdrop;
    float width = ParllaxBackground::LayerWidth(backdrop.mountains);
    ASSERT_GT(width, 1);
    float jump = 40 * width;
    backdrop.Look(backdrop.rig.Centre() + Vec2(jump, 0));
    backdrop.field.game.Step(); // the layer follows its share: 0.9 of the jump
    float cameraX = backdrop.rig.Centre().x;
    float behind = cameraX - backdrop.mountains.Position().x;
    ASSERT_GE(behind, width);
    int steps = 0;
    while (behind >= width && steps < 20) {
        float before = backdrop.mountains.Position().x;
        backdrop.field.game.Step();
        EXPECT_NEAR(backdrop.mountains.Position().x - before, width, 1e-3f);
        behind = cameraX - backdrop.mountains.Position().x;
        ++steps;
    }
    EXPECT_GT(steps, 0);
    EXPECT_LT(behind, width);
    float settled = backdrop.mountains.Position().x;
    backdrop.field.game.Step();
    EXPECT_FLOAT_EQ(backdrop.mountains.Position().x, settled) << "no further steps once caught up";
}

} // namespace
} // namespace ff::test
