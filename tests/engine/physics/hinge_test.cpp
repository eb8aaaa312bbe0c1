// A hinge joint: a body pinned to a point swings about it at a fixed distance, turns with its swing, and
// joins again after it was switched off; a hinge on another body is carried with it.
#include "engine/physics/body.h"
#include "engine/physics/hinge.h"
#include "engine/scene/object.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

constexpr int Second = 60; // frames

// A weight hung a chain's length (2 units) below a pivot at (0, 10) in empty space, and a cart that carries
// a second pivot.
const std::string Scene = R"(objects:
  - template: templates/managers.yaml
  - name: Weight
    position: [0, 8]
    layer: Effects
    components:
      - type: Body
        fixedRotation: false
      - type: CircleCollider
        radius: 0.3
      - type: Hinge
        anchor: [0, 2]
  - name: Cart
    position: [20, 10]
    layer: Effects
    components:
      - type: Body
        bodyType: kinematic
      - type: BoxCollider
        size: [1, 1]
  - name: Trailer
    position: [20, 8]
    layer: Effects
    components:
      - type: Body
        fixedRotation: false
      - type: CircleCollider
        radius: 0.3
      - type: Hinge
        connectedBody: /Cart
        anchor: [0, 2]
)";

struct Hinges : ::testing::Test {
    LogCapture logs;
    GameWorld game{1, {{"hinge.yaml", Scene}}};
    void SetUp() override { game.Load("hinge.yaml"); }
    Object& At(const char* path) { return *game.world.FindByPath(path); }
};

TEST_F(Hinges, AWeightSwingsAboutItsPivotAtTheChainsLength) {
    Object& weight = At("Weight");
    game.Step();
    ASSERT_TRUE(weight.Get<Hinge>()->Joined());
    weight.Get<Body>()->AddImpulse({4, 0});
    float farthestRight = 0, farthestLeft = 0;
    for (int frame = 0; frame < 4 * Second; ++frame) {
        game.Step();
        Vec2 at = weight.Position();
        ASSERT_NEAR(glm::distance(at, Vec2(0, 10)), 2, 0.02f) << "frame " << frame;
        farthestRight = std::max(farthestRight, at.x);
        farthestLeft = std::min(farthestLeft, at.x);
        // The weight turns with the chain: its own up always points at the pivot.
        float swing = (1 / DegToRad) * (std::atan2(at.x, 10 - at.y));
        ASSERT_NEAR(weight.Rotation(), swing, 1.5f) << "frame " << frame;
    }
    EXPECT_GT(farthestRight, 1) << "it swung out to the right";
    EXPECT_LT(farthestLeft, -1) << "and back through to the left";
    EXPECT_TRUE(logs.errors.empty());
}

TEST_F(Hinges, AnUnpinnedWeightFallsAndAPinnedOneAgainHangsWhereItIs) {
    Object& weight = At("Weight");
    game.Step();
    weight.Get<Hinge>()->SetEnabled(false);
    game.Step(Second / 2);
    EXPECT_LT(weight.Position().y, 7) << "free, it falls";

    // Switched off and on with its object, the hinge pins it again where it then stands.
    weight.SetActive(false);
    weight.Get<Hinge>()->SetEnabled(true);
    weight.SetPosition({5, 5});
    weight.SetActive(true);
    game.Step(2 * Second);
    EXPECT_NEAR(glm::distance(weight.Position(), Vec2(5, 7)), 2, 0.02f);
    EXPECT_TRUE(logs.errors.empty());
}

TEST_F(Hinges, AHingeOnAnotherBodyIsCarriedWithIt) {
    Object& trailer = At("Trailer");
    At("Cart").Get<Body>()->SetVelocity({3, 0});
    game.Step(2 * Second);
    Vec2 pivot = trailer.Get<Hinge>()->WorldAnchor();
    EXPECT_NEAR(pivot.x, At("Cart").Position().x, 0.02f);
    EXPECT_NEAR(glm::distance(trailer.Position(), pivot), 2, 0.02f);
    EXPECT_GT(trailer.Position().x, 24) << "dragged along behind the cart";

    // The cart goes: the trailer is let go, and nothing is left pointing at the joint.
    game.world.Remove(At("Cart"));
    game.Step(Second);
    EXPECT_FALSE(trailer.Get<Hinge>()->Joined());
    EXPECT_TRUE(logs.errors.empty());
}

} // namespace
} // namespace ff::test
