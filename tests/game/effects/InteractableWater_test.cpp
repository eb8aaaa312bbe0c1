// The water's springs against a hand computation, its mesh, its splashes and its trigger line, and a pool in
// a level that bodies fall into and that comes back to rest.
#include "engine/graphics/mesh.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/effects/InteractableWater.h"
#include "game/effects/WaterTriggerHandler.h"
#include "support/allocation_count.h"
#include "support/game_world.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace ff {
namespace {

constexpr float Dt = 1.0f / 60;

// Five columns one unit apart (x = -2 .. 2 about the object), the surface one unit above it.
std::string SmallPool(int columns = 5) {
    return "extends: templates/water/water.yaml\n"
           "components:\n"
           "  - { type: InteractableWater, Width: 4, Height: 2, _wavePropogationIterations: 2, "
           "NumOfXVertices: " +
           std::to_string(columns) + " }\n";
}
const char* DefaultPool = "extends: templates/water/water.yaml\n";
// A shape without a body, for calling Splash by hand.
const char* Probe = R"(
name: Probe
components: [{ type: CircleCollider, isTrigger: true, radius: 0.2 }]
)";
// A body that stands still wherever it is put.
const char* Float = R"(
name: Float
components:
  - { type: Body, bodyType: kinematic }
  - { type: BoxCollider, size: [0.6, 0.6] }
)";

constexpr Vec2 PoolAt{100, 20}; // far from the dinosaur and the ground of the scenes below
constexpr float Surface = 21;

struct PoolScene {
    explicit PoolScene(const std::string& pool = SmallPool())
        : game(1, {{"pool.yaml", pool}, {"probe.yaml", Probe}, {"float.yaml", Float}}) {
        game.Load("flat.yaml"); // for its managers: the splash plays its sound through them
        water = game.world.Instantiate("pool.yaml", PoolAt)->Get<InteractableWater>();
        game.Step(); // start-up
    }
    const std::vector<InteractableWater::WaterPoint>& Points() const { return water->WaterPoints(); }
    Collider& Place(const char* what, Vec2 at, float radius = 0.2f) {
        Object* object = game.world.Instantiate(what, at);
        if (auto* circle = object->Get<CircleCollider>()) {
            circle->radius = radius;
            circle->Refresh();
        }
        return *object->Get<Collider>();
    }
    std::vector<Object*> Splashes() const {
        std::vector<Object*> found;
        for (auto& object : game.world.Objects())
            if (object->Name() == "Splash" && !object->IsBeingRemoved()) found.push_back(object.get());
        return found;
    }

    test::GameWorld game;
    InteractableWater* water = nullptr;
};

TEST(InteractableWater, BuildsAStripMeshOfTwoRowsWithTheSurfaceOnTop) {
    PoolScene scene(DefaultPool);
    const Mesh& mesh = *scene.water->GetMesh();
    ASSERT_EQ(mesh.Vertices().size(), 140u);
    EXPECT_EQ(mesh.Triangles().size(), 414u);
    EXPECT_EQ(std::vector<int>(mesh.Triangles().begin(), mesh.Triangles().begin() + 6),
              (std::vector<int>{0, 70, 1, 1, 70, 71}));
    EXPECT_EQ(mesh.Vertices()[0], Vec3(-5, -2, 0));
    EXPECT_EQ(mesh.Vertices()[139], Vec3(5, 2, 0));
    EXPECT_NEAR(mesh.Vertices()[71].x - mesh.Vertices()[70].x, 10.0f / 69, 1e-5f);
    EXPECT_EQ(mesh.Uvs()[0], Vec2(0, 0));
    EXPECT_EQ(mesh.Uvs()[139], Vec2(1, 1));
    EXPECT_EQ(mesh.Normals()[5], Vec3(0, 0, -1)); // the triangles turn clockwise as seen
    EXPECT_EQ(mesh.Bounds().max, Vec3(5, 2, 0));
    ASSERT_EQ(scene.Points().size(), 70u);
    EXPECT_FLOAT_EQ(scene.Points()[3].pos, 2);
    EXPECT_FLOAT_EQ(scene.Points()[3].targetHeight, 2);
    // The trigger line was left out of the template: it lies along the resting surface.
    auto& edge = *scene.water->GetObject().Get<EdgeCollider>();
    EXPECT_EQ(edge.points, (std::vector<Vec2>{{-5, 2}, {5, 2}}));
}

TEST(InteractableWater, OneStepMatchesAHandComputation) {
    PoolScene scene;
    // Only the middle point (x = 0) lies within 4.15 x the probe's half-width: it is set moving down at 2.
    Collider& probe = scene.Place("probe.yaml", {PoolAt.x, Surface});
    float reach = probe.Bounds().Size().x / 2 * 4.15f;
    ASSERT_TRUE(reach > 0 && reach < 1) << reach;
    scene.water->Splash(probe, -2);
    scene.water->FixedUpdate(Dt);

    // step = 5.5 / 60. Springs: point 2 moves by -2 x step = -0.183333 and its velocity becomes
    // -2 + (0 - 1.1 x -2) x step = -1.798333. Spreading, s = 6.5 x step = 0.595833, adds s x 0.183333 =
    // 0.109236 per pass: +2 x 0.109236 to point 2 and -0.109236 to each neighbour, in each of two passes.
    const auto& p = scene.Points();
    const float expectedVelocity[] = {0, -0.218472f, -1.361389f, -0.218472f, 0};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(p[i].velocity, expectedVelocity[i], 1e-5f) << "point " << i;
        EXPECT_NEAR(p[i].pos, i == 2 ? 1 - 0.183333f : 1, 1e-5f) << "point " << i;
    }
    EXPECT_NEAR(scene.water->GetMesh()->Vertices()[7].y, 1 - 0.183333f, 1e-5f) << "the top vertex follows";
    // The next step moves the neighbours by the velocity they had before it.
    scene.water->FixedUpdate(Dt);
    EXPECT_NEAR(p[1].pos, 1 - 0.218472f * 5.5f / 60, 1e-5f);
    EXPECT_FLOAT_EQ(p[0].pos, 1) << "the end points never move";
}

TEST(InteractableWater, TwoColumnsHaveNoInnerPointsAndNeverMove) {
    for (int columns : {2, 1}) { // one column is below the range and builds two
        SCOPED_TRACE(columns);
        PoolScene scene(SmallPool(columns));
        ASSERT_EQ(scene.water->GetMesh()->Vertices().size(), 4u);
        EXPECT_EQ(scene.water->GetMesh()->Triangles().size(), 6u);
        scene.water->Splash(scene.Place("probe.yaml", {PoolAt.x, Surface}, 5), -5);
        scene.game.Step(60);
        for (auto& point : scene.Points()) EXPECT_FLOAT_EQ(point.pos, 1);
    }
}

TEST(InteractableWater, ASecondSplashReplacesTheVelocitiesInItsCircle) {
    PoolScene scene;
    Collider& wide = scene.Place("probe.yaml", {PoolAt.x, Surface}, 2); // reaches every point
    scene.water->Splash(wide, -3);
    scene.game.Step(5);
    ASSERT_NE(scene.Points()[2].velocity, -3);
    scene.water->Splash(wide, 1.5f);
    for (auto& point : scene.Points()) EXPECT_FLOAT_EQ(point.velocity, 1.5f);
}

TEST(InteractableWater, ABodyCrossingTheSurfaceSplashesAtItsEdgeNearestTheSurface) {
    // Centred on the surface counts as above it. The float stands still, so its splash stops the points
    // under it rather than adding to their motion; the end points, two units off, go on moving.
    struct Case {
        float above;     // of the body's centre over the surface
        float effectDir; // where the effect sits: -1 at the body's lower edge, +1 at its upper
    };
    for (Case c : {Case{0, -1}, Case{0.2f, -1}, Case{-0.2f, 1}}) {
        SCOPED_TRACE(c.above);
        PoolScene scene;
        scene.water->Splash(scene.Place("probe.yaml", {PoolAt.x, Surface}, 2), -3);
        Vec2 at{PoolAt.x, Surface + c.above};
        Collider& body = scene.Place("float.yaml", at);
        scene.game.Step();
        auto splashes = scene.Splashes();
        ASSERT_EQ(splashes.size(), 1u);
        Vec2 expected = at + Vec2(0, c.effectDir * body.Bounds().Size().y / 2);
        EXPECT_NEAR(splashes[0]->Position().x, expected.x, 1e-4f);
        EXPECT_NEAR(splashes[0]->Position().y, expected.y, 1e-4f);
        for (size_t i = 1; i <= 3; ++i) EXPECT_FLOAT_EQ(scene.Points()[i].velocity, 0) << "point " << i;
        EXPECT_NE(scene.Points()[0].velocity, 0);
    }
}

TEST(WaterTriggerHandler, OnlyBodiesOnTheWaterLayersSplash) {
    struct Case {
        const char* what;
        const char* layer;
        bool splashes;
    };
    for (Case c : {Case{"float.yaml", "Default", true}, Case{"float.yaml", "Ground", false},
                   Case{"probe.yaml", "Default", false}}) { // the probe has no body
        SCOPED_TRACE(std::string(c.what) + " on " + c.layer);
        PoolScene scene;
        Collider& collider = scene.Place(c.what, {PoolAt.x, Surface});
        collider.GetObject().layer = scene.game.world.LayerIndex(c.layer);
        scene.water->GetObject().Get<WaterTriggerHandler>()->OnAreaEntered(collider);
        EXPECT_EQ(scene.Splashes().size(), c.splashes ? 1u : 0u);
    }
}

TEST(WaterTriggerHandler, TheForceFollowsTheVerticalSpeedUpToTheLimit) {
    PoolScene scene;
    const auto& handler = *scene.water->GetObject().Get<WaterTriggerHandler>();
    EXPECT_FLOAT_EQ(handler.SurfaceHeight(), Surface);
    struct Case {
        float speed, force;
    };
    for (Case c : {Case{-10, -2}, Case{-25, -5}, Case{-80, -5}, Case{3, 0.6f}, Case{40, 5}, Case{0, 0}})
        EXPECT_FLOAT_EQ(handler.ForceFor(c.speed), c.force) << "at " << c.speed;
}

TEST(InteractableWater, StepsAndSplashesAllocateNothingAfterStartUp) {
    PoolScene scene(DefaultPool);
    Collider& probe = scene.Place("probe.yaml", {PoolAt.x, PoolAt.y + 2});
    size_t allocations = test::CountAllocations([&] {
        for (int step = 0; step < 600; ++step) {
            if (step % 50 == 0) scene.water->Splash(probe, -4);
            scene.water->FixedUpdate(Dt);
        }
    });
    EXPECT_EQ(allocations, 0u);
    EXPECT_NE(scene.Points()[35].pos, 2) << "the surface did move";
}

// The test pool: two crates drop in soon after the start, and the dinosaur walks in and jumps out.
TEST(InteractableWater, APoolRipplesFromEachBodyThatFallsInAndComesBackToRest) {
    test::GameWorld game;
    game.Load("water.yaml");
    auto* water = game.world.FindByPath("Water")->Get<InteractableWater>();
    auto deepest = [&] {
        float lowest = 0;
        for (auto& point : water->WaterPoints()) lowest = std::min(lowest, point.pos - point.targetHeight);
        return lowest;
    };
    auto crates = {game.world.FindByPath("CrateLeft"), game.world.FindByPath("CrateRight")};
    float deepestSeen = 0;
    int frames = game.StepUntil(
        [&] {
            deepestSeen = std::min(deepestSeen, deepest());
            return std::all_of(crates.begin(), crates.end(),
                               [](Object* crate) { return crate->Position().y < -2; });
        },
        300);
    ASSERT_GT(frames, 0) << "both crates sank";
    EXPECT_LT(deepestSeen, -0.05f) << "they pushed the surface down";
    game.Step(20 * 60);
    for (Object* crate : crates) EXPECT_NEAR(crate->Position().y, -2.5f, 0.05f) << "on the pool's floor";
    // The end points gather velocity from their neighbours that nothing ever spends; only the inner ones
    // move.
    const auto& points = water->WaterPoints();
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].pos, points[i].targetHeight, 1e-3f) << "point " << i;
        if (i > 0 && i + 1 < points.size()) {
            EXPECT_NEAR(points[i].velocity, 0, 1e-3f) << "point " << i;
        }
    }

    // The dinosaur walks in and sinks to the floor, then jumps out on the far side.
    game.WaitUntilReady();
    game.Key("d", true);
    ASSERT_GT(game.StepUntil([&] { return deepest() < -0.05f; }, 400), 0) << "it splashed in";
    ASSERT_GT(game.StepUntil([&] { return game.FootY() < -2.9f; }, 120), 0) << "the water holds nothing up";
    game.Step(60); // the surface settles a little
    float highest = 0;
    game.Key("space", true);
    ASSERT_GT(game.StepUntil(
                  [&] {
                      for (auto& point : water->WaterPoints()) highest = std::max(highest, point.velocity);
                      return game.FootY() > -0.3f;
                  },
                  120),
              0)
        << "out again";
    EXPECT_GT(highest, 1) << "jumping out threw the surface up";
}

} // namespace
} // namespace ff
