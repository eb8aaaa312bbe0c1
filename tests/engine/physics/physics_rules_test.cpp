// The rules of bodies, colliders, areas and queries that the game's movement and zones lean on.
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

/// Writes down every area and contact callback its object hears, by the other side's object name.
class Listener : public Component {
public:
    static void Describe(Schema<Listener>&) {}
    std::vector<std::string> entered, exited, stays, contacts;
    void OnAreaEntered(Collider& other) override { entered.push_back(other.GetObject().Name()); }
    void OnAreaExited(Collider& other) override { exited.push_back(other.GetObject().Name()); }
    void OnAreaStay(Collider& other) override { stays.push_back(other.GetObject().Name()); }
    void OnContactBegin(const Contact& contact) override {
        contacts.push_back(contact.other->GetObject().Name());
    }
};

Listener& Heard(Object& object) { return *object.Get<Listener>(); }

void RegisterTypes() {
    static bool done = (TypeRegistry::Global().Register<Listener>("TestListener"), true);
    (void)done;
}

// Moving things are on the player's layer, which meets ground, walls and zones.
const std::map<std::string, std::string> Templates{
    {"test/crate.yaml", R"(name: Crate
layer: Player
components:
  - type: Body
    gravityScale: 0
  - type: BoxCollider
    size: [1, 1]
  - type: TestListener
)"},
    {"test/pebble.yaml", R"(name: Pebble
layer: Player
components:
  - type: Body
    gravityScale: 0
  - type: CircleCollider
    radius: 0.1
  - type: TestListener
)"},
    {"test/sensor.yaml", R"(name: Sensor
layer: Player
components:
  - type: Body
    gravityScale: 0
  - type: BoxCollider
    isTrigger: true
    size: [3, 3]
  - type: TestListener
)"},
    {"test/zone.yaml", R"(name: Zone
layer: Zone
components:
  - type: BoxCollider
    isTrigger: true
    size: [1, 6]
  - type: TestListener
)"},
    {"test/wide-zone.yaml", R"(name: WideZone
layer: Zone
components:
  - type: BoxCollider
    isTrigger: true
    size: [4, 6]
  - type: TestListener
)"},
    {"test/cart.yaml", R"(name: Cart
layer: Player
components:
  - type: Body
    bodyType: kinematic
  - type: BoxCollider
    size: [1, 1]
  - type: TestListener
)"},
    {"test/kinematic-sensor.yaml", R"(name: KinematicSensor
layer: Player
components:
  - type: Body
    bodyType: kinematic
  - type: BoxCollider
    isTrigger: true
    size: [1, 1]
  - type: TestListener
)"},
    // Ground with many outline edges: teeth one unit wide on a base.
    {"test/comb.yaml", R"(name: Comb
layer: Ground
components:
  - type: Terrain
    rows: ["#.#.#.#.#.#", "###########"]
)"},
    {"test/wall.yaml", R"(name: Wall
layer: Ground
components:
  - type: Terrain
    rows: ["#", "#", "#", "#", "#", "#"]
)"},
    // A flat cart that moves by itself, and a falling box to ride it.
    {"test/lift.yaml", R"(name: Lift
components:
  - type: Body
    bodyType: kinematic
  - type: BoxCollider
    size: [6, 0.5]
)"},
    {"test/rider.yaml", R"(name: Rider
layer: Player
components:
  - type: Body
    gravityScale: 5
  - type: BoxCollider
    size: [1, 1]
)"},
    // A body with a hand held out to its right.
    {"test/reacher.yaml", R"(name: Reacher
layer: Player
components:
  - type: Body
    gravityScale: 0
  - type: BoxCollider
    size: [1, 1]
children:
  - name: Hand
    layer: Player
    position: [1.5, 0]
    components:
      - type: BoxCollider
        isTrigger: true
        size: [0.5, 0.5]
)"},
    // A body with an arm hung from its middle, the hit box at the arm's far end, two units down.
    {"test/swinger.yaml", R"(name: Swinger
layer: Player
components:
  - type: Body
    bodyType: kinematic
children:
  - name: Arm
    layer: Player
    components:
      - type: BoxCollider
        isTrigger: true
        size: [0.5, 0.5]
        offset: [0, -2]
)"},
};

struct PhysicsRules : ::testing::Test {
    PhysicsRules() { RegisterTypes(); }
    LogCapture logs;
    GameWorld game{1, Templates};
    World& world = game.world;
    PhysicsWorld& physics = *world.FindSystem<PhysicsWorld>();

    Object& Make(const std::string& path, Vec2 at) { return *world.Instantiate(path, at); }
};

TEST_F(PhysicsRules, OneTouchIsOneAreaCallbackHoweverManyOutlineEdgesLieBeneath) {
    Make("test/comb.yaml", {0, 0});
    Object& sensor = Make("test/sensor.yaml", {-3, 1});
    sensor.Get<Body>()->SetVelocity({6, 0});
    game.Step(180); // across all eleven columns of teeth and off the far end
    EXPECT_THAT(Heard(sensor).entered, ElementsAre("Comb"));
    EXPECT_THAT(Heard(sensor).exited, ElementsAre("Comb"));
}

TEST_F(PhysicsRules, ARayThatStartsInsideAColliderHitsItAtDistanceZero) {
    Make("test/wall.yaml", {0, 0});     // cells x 0..1, y 0..6
    Make("test/crate.yaml", {5, 0.5f}); // x 4.5..5.5
    game.Step();
    struct Case {
        const char* what;
        Vec2 from;
        Vec2 direction;
        const char* hit;
    } cases[] = {
        {"inside ground, looking down", {0.5f, 3}, {0, -1}, "Wall"},
        {"inside ground, looking out", {0.5f, 3}, {1, 0}, "Wall"},
        {"inside a box", {5, 0.5f}, {1, 0}, "Crate"},
    };
    for (auto& c : cases) {
        RayHit hit = physics.Raycast(c.from, c.direction, 2, {~0u});
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit.collider->GetObject().Name(), c.hit) << c.what;
        EXPECT_EQ(hit.distance, 0) << c.what;
    }
}

TEST_F(PhysicsRules, QueriesSeeABodyWhereItWasPutThisFrame) {
    Object& crate = Make("test/crate.yaml", {5, 0.5f});
    game.Step();
    crate.SetPosition({10, 0.5f}); // between two steps, as a component's per-frame work does
    RayHit hit = physics.Raycast({10, 3}, {0, -1}, 5, {~0u});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 2, 1e-3f);
    EXPECT_TRUE(physics.OverlapCircle({5, 0.5f}, 0.2f).empty()) << "nothing is left where it was";
    EXPECT_EQ(physics.OverlapBox({10, 0.5f}, {0.2f, 0.2f}, 0).size(), 1u);
}

TEST_F(PhysicsRules, AShapeWhollyInsideGroundOverlapsIt) {
    Make("test/wall.yaml", {0, 0});
    game.Step();
    EXPECT_EQ(physics.OverlapCircle({0.5f, 3}, 0.2f).size(), 1u);
    EXPECT_EQ(physics.OverlapBox({0.5f, 3}, {0.5f, 0.5f}, 0).size(), 1u);
    EXPECT_TRUE(physics.OverlapCircle({2.5f, 3}, 0.2f).empty());
}

TEST_F(PhysicsRules, ABodyAtRestReadsAVelocityOfExactlyZero) {
    Make("test/comb.yaml", {0, 0});
    Object& crate = Make("test/crate.yaml", {2.5f, 3});
    crate.Get<Body>()->SetGravityScale(1);
    game.Step(90);
    EXPECT_EQ(crate.Get<Body>()->Velocity(), Vec2(0, 0));
    EXPECT_THAT(Heard(crate).contacts, ElementsAre("Comb"));
}

TEST_F(PhysicsRules, NothingAt45UnitsASecondPassesThroughGroundOrAUnitThickArea) {
    constexpr float Speed = 45;
    for (const char* mover : {"test/pebble.yaml", "test/crate.yaml"}) {
        GameWorld fresh{1, Templates};
        fresh.world.Instantiate("test/wall.yaml", {0, 0});                     // x 0..1
        Object& zone = *fresh.world.Instantiate("test/zone.yaml", {-5.5f, 3}); // x -6..-5
        Object& body = *fresh.world.Instantiate(mover, {-12, 3});
        body.Get<Body>()->SetVelocity({Speed, 0});
        for (int frame = 0; frame < 60; ++frame) {
            fresh.Step();
            ASSERT_LT(body.Position().x, 0) << mover << " passed into the ground on frame " << frame;
        }
        EXPECT_THAT(Heard(zone).entered, ElementsAre(body.Name())) << mover;
        EXPECT_THAT(Heard(body).contacts, ElementsAre("Wall")) << mover;
    }
}

TEST(PhysicsCarrying, ABodyUnderAMovingParentRidesItWithoutSlidingOrBouncing) {
    constexpr int Frames = 90;
    constexpr float Tolerance = 0.01f; // units the rider may drift from its place on the lift
    struct Case {
        const char* what;
        Vec2 velocity;
        bool byTransform; // moved by per-frame work rather than by its body's velocity
    } cases[] = {
        {"up", {0, 4}, false},         {"down", {0, -5}, false},         {"sideways", {6, 0}, false},
        {"up, written", {0, 4}, true}, {"down, written", {0, -5}, true}, {"sideways, written", {6, 0}, true},
    };
    for (const Case& c : cases) {
        GameWorld game{1, Templates};
        Object& lift = *game.world.Instantiate("test/lift.yaml", {0, 0});
        Object& rider = *game.world.Instantiate("test/rider.yaml", {1, 0.8f});
        game.Step(30); // settles on the lift
        rider.SetParent(&lift);
        Vec2 place = rider.Position() - lift.Position();
        if (!c.byTransform) lift.Get<Body>()->SetVelocity(c.velocity);
        for (int frame = 0; frame < Frames; ++frame) {
            if (c.byTransform) lift.SetPosition(lift.Position() + c.velocity * World::FrameTime);
            game.Step();
            Vec2 drift = rider.Position() - lift.Position() - place;
            ASSERT_LT(Length(drift), Tolerance) << c.what << ", frame " << frame;
            ASSERT_EQ(rider.Get<Body>()->Velocity(), Vec2(0, 0)) << c.what << ", frame " << frame;
        }
        EXPECT_NEAR(lift.Position().y, c.velocity.y * Frames * World::FrameTime, 0.05f) << c.what;
    }
}

TEST(PhysicsCarrying, ARiderMovesAtItsOwnVelocityPlusItsCarriersAndKeepsItsPaceOnLeaving) {
    GameWorld game{1, Templates};
    Object& lift = *game.world.Instantiate("test/lift.yaml", {0, 0});
    Object& rider = *game.world.Instantiate("test/rider.yaml", {1, 0.8f});
    Body& body = *rider.Get<Body>();
    game.Step(30);
    rider.SetParent(&lift);
    lift.Get<Body>()->SetVelocity({0, -5});
    game.Step(10);
    body.SetVelocity({0, 19}); // a jump, from the lift
    float y = rider.Position().y;
    game.Step();
    EXPECT_NEAR(rider.Position().y - y, (19 - 5) * World::FrameTime, 0.05f) << "its own pace and the lift's";
    float own = body.Velocity().y;
    rider.SetParent(nullptr);
    EXPECT_NEAR(body.Velocity().y, own - 5, 1e-4f) << "the same pace in the world once it has left";
    rider.SetParent(&lift);
    EXPECT_NEAR(body.Velocity().y, own, 1e-4f) << "and relative to the lift once it rides again";
}

TEST_F(PhysicsRules, MirroringTurnsChildCollidersAndRaisesNoNewAreaEntries) {
    Object& around = Make("test/wide-zone.yaml", {0, 0}); // holds the body and its hand either way
    Object& right = Make("test/zone.yaml", {1.5f, 0});    // holds the hand held out to the right only
    Object& reacher = Make("test/reacher.yaml", {0, 0});
    Collider& hand = *reacher.Find("Hand")->Get<Collider>();
    game.Step(2);
    ASSERT_THAT(Heard(around).entered, UnorderedElementsAre("Reacher", "Hand"));
    ASSERT_THAT(Heard(right).entered, ElementsAre("Hand"));
    EXPECT_NEAR(hand.Bounds().Centre().x, 1.5f, 0.01f);

    reacher.SetMirrored(true);
    EXPECT_NEAR(hand.Bounds().Centre().x, -1.5f, 0.01f) << "a half turn mirrors the colliders at once";
    game.Step(2);
    EXPECT_THAT(Heard(right).exited, ElementsAre("Hand")) << "the hand has really left";
    reacher.SetMirrored(false);
    game.Step(2);
    EXPECT_NEAR(hand.Bounds().Centre().x, 1.5f, 0.01f);
    EXPECT_THAT(Heard(around).entered, UnorderedElementsAre("Reacher", "Hand")) << "turning is not entering";
    EXPECT_TRUE(Heard(around).exited.empty());
    EXPECT_THAT(Heard(right).entered, ElementsAre("Hand", "Hand"));
}

// What a clip does to a part: turn it or move it under its body. Its collider goes with it, and a touch that
// goes on through the move is not raised again.
TEST_F(PhysicsRules, APartTurnedOrMovedUnderItsBodyTakesItsColliderAlong) {
    Object& around = Make("test/wide-zone.yaml", {0, 0}); // holds the arm's end at every turn below
    Object& right = Make("test/zone.yaml", {2, 0});
    Object& swinger = Make("test/swinger.yaml", {0, 0});
    Object& arm = *swinger.Find("Arm");
    Collider& end = *arm.Get<Collider>();
    game.Step(2);
    ASSERT_THAT(Heard(around).entered, ElementsAre("Arm"));
    EXPECT_TRUE(Heard(right).entered.empty());

    for (float degrees : {30.0f, 60.0f, 90.0f}) { // swung up to the right, a frame at a time
        arm.SetLocalRotation(degrees);
        game.Step();
    }
    EXPECT_NEAR(end.Bounds().Centre().x, 2, 0.01f);
    EXPECT_NEAR(end.Bounds().Centre().y, 0, 0.01f);
    EXPECT_THAT(Heard(right).entered, ElementsAre("Arm"));
    EXPECT_THAT(Heard(around).entered, ElementsAre("Arm")) << "swinging within an area is not entering it";
    EXPECT_TRUE(Heard(around).exited.empty());

    arm.SetLocalPosition({-6, 0}); // slid out to the left, out of both
    game.Step(2);
    EXPECT_THAT(Heard(right).exited, ElementsAre("Arm"));
    EXPECT_THAT(Heard(around).exited, ElementsAre("Arm"));
}

TEST_F(PhysicsRules, ALoneAreaMovedFromCodeMeetsWhatIsWhereItNowIs) {
    Object& zone = Make("test/zone.yaml", {0, 0}); // no body of its own
    Make("test/pebble.yaml", {6, 0});
    game.Step(2);
    ASSERT_TRUE(Heard(zone).entered.empty());
    zone.SetPosition({6, 0});
    game.Step(2);
    EXPECT_THAT(Heard(zone).entered, ElementsAre("Pebble"));
    EXPECT_NEAR(zone.Get<Collider>()->Bounds().Centre().x, 6, 0.01f);
}

TEST_F(PhysicsRules, ATriggerMeetsKinematicBodiesAndIsMetByThem) {
    Object& zone = Make("test/zone.yaml", {0, 0});                 // static, no body
    Object& cart = Make("test/cart.yaml", {-3, 1});                // a kinematic solid
    Object& sensor = Make("test/kinematic-sensor.yaml", {-3, -1}); // a kinematic trigger
    Object& crate = Make("test/crate.yaml", {-3, 3});              // dynamic, for comparison
    for (Object* mover : {&cart, &sensor, &crate}) mover->Get<Body>()->SetVelocity({3, 0});
    game.Step(120); // through the zone and out of it
    EXPECT_THAT(Heard(zone).entered, UnorderedElementsAre("Cart", "KinematicSensor", "Crate"));
    EXPECT_THAT(Heard(zone).exited, UnorderedElementsAre("Cart", "KinematicSensor", "Crate"));
    EXPECT_THAT(Heard(sensor).entered, ElementsAre("Zone"));
    EXPECT_THAT(Heard(cart).entered, ElementsAre("Zone"));
}

TEST_F(PhysicsRules, StayComesOnceAStepAndRemovingAColliderGivesNoExtraOne) {
    Object& zone = Make("test/zone.yaml", {0, 0});
    Make("test/crate.yaml", {0, 0});
    Object& other = Make("test/crate.yaml", {10, 0});
    game.Step(10);
    size_t stays = Heard(zone).stays.size();
    EXPECT_GE(stays, 9u);
    other.SetActive(false); // between steps
    game.Step();
    EXPECT_EQ(Heard(zone).stays.size(), stays + 1);
}

/// The order of the callbacks of one frame, in a world whose table of handles was left in `churn` order.
std::vector<std::string> StayOrder(bool reverseChurn) {
    GameWorld game{1, Templates};
    Object& sensor = *game.world.Instantiate("test/sensor.yaml", {0, 0});
    // Leave freed handles in the table so that the zones made next take them in one order or the other.
    std::vector<Handle> freed;
    for (int i = 0; i < 6; ++i) freed.push_back(Slots::Claim(&freed)); // as many as the two zones take
    std::sort(freed.begin(), freed.end(), [](Handle a, Handle b) { return a.index < b.index; });
    if (reverseChurn) std::reverse(freed.begin(), freed.end());
    for (Handle handle : freed) Slots::Release(handle);
    game.world.Instantiate("test/zone.yaml", {-1, 0})->SetName("West");
    game.world.Instantiate("test/zone.yaml", {1, 0})->SetName("East");
    game.Step(2);
    auto& heard = Heard(sensor);
    std::vector<std::string> order = heard.entered;
    order.insert(order.end(), heard.stays.begin(), heard.stays.end());
    return order;
}

TEST(PhysicsOrder, CallbacksComeInTheSameOrderWhateverHandlesTheCollidersGot) {
    RegisterTypes();
    LogCapture logs;
    EXPECT_EQ(StayOrder(false), StayOrder(true));
}

} // namespace
} // namespace ff::test
