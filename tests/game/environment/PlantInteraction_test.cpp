// The big fern template: the dinosaur's touch sways it up to 1 and back over a second; a new touch starts
// the sway again from rest.
#include "engine/graphics/sprite.h"
#include "environment_field.h"
#include "game/environment/PlantInteraction.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

constexpr float FernX = 16;

TEST(PlantInteraction, ATouchSwaysThePlantUpAndBackAndBendsItsSprite) {
    EnvironmentField field;
    auto& plant = *field.Find("Fern")->Get<PlantInteraction>();
    auto& sprite = *field.Find("Fern")->Get<Sprite>();
    EXPECT_FLOAT_EQ(plant.SwayValue(), 0);
    field.Teleport({FernX, 1});
    field.game.Step();
    float first = plant.SwayValue();
    EXPECT_GT(first, 0);
    field.game.Step(29); // half a second in: at the top
    EXPECT_NEAR(plant.SwayValue(), 1, 0.04f);
    EXPECT_GT(sprite.material.Bend(), 0.5f) << "the top leans by the material's reach";
    field.game.Step(15);
    EXPECT_NEAR(plant.SwayValue(), 0.5f, 0.05f);
    field.game.Step(20);
    EXPECT_FLOAT_EQ(plant.SwayValue(), 0);
    EXPECT_FLOAT_EQ(sprite.material.Bend(), 0);
}

TEST(PlantInteraction, ATouchHalfwayThroughTheSwayStartsItAgainFromRest) {
    EnvironmentField field;
    auto& plant = *field.Find("Fern")->Get<PlantInteraction>();
    field.Teleport({FernX, 1});
    field.game.Step(40); // on the way back down
    ASSERT_GT(plant.SwayValue(), 0.5f);
    field.Teleport({FernX - 8, 1});
    field.game.Step();
    field.Teleport({FernX, 1});
    field.game.Step();
    float restart = plant.SwayValue();
    EXPECT_LT(restart, 0.1f) << "back at the start of the rise";
    field.game.Step(10);
    EXPECT_GT(plant.SwayValue(), restart) << "and rising again";
}

} // namespace
} // namespace ff::test
