// Run-time meshes: normals and bounds on request, vertices replaced in place, and the renderer's triangles,
// colours and top edge in the frame's draw list.
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/scene/object.h"
#include "support/allocation_count.h"
#include "support/game_world.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace ff {
namespace {

void ExpectVec3(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(Mesh, NormalsAverageTheTrianglesAroundEachVertexAndBoundsHoldEveryVertex) {
    // Two triangles folded along the edge 1-2 like a half-open book, and vertex 4 that no triangle uses.
    std::vector<Vec3> vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {5, -2, 3}};
    std::vector<int> triangles = {0, 1, 2, 1, 3, 2};
    Mesh mesh;
    mesh.SetVertices(vertices);
    mesh.SetTriangles(triangles);
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    ASSERT_EQ(mesh.Normals().size(), vertices.size());
    // The first lies flat and turns counter-clockwise: +z. The second stands in the plane x = 1, turning
    // clockwise as seen from +x: -x.
    float half = std::sqrt(0.5f);
    ExpectVec3(mesh.Normals()[0], {0, 0, 1});
    ExpectVec3(mesh.Normals()[3], {-1, 0, 0});
    ExpectVec3(mesh.Normals()[1], {-half, 0, half}); // shared: both, equally
    ExpectVec3(mesh.Normals()[2], {-half, 0, half});
    ExpectVec3(mesh.Normals()[4], {0, 0, 0});
    ExpectVec3(mesh.Bounds().min, {0, -2, 0});
    ExpectVec3(mesh.Bounds().max, {5, 1, 3});
    ExpectVec3(mesh.Bounds().Extent(), {2.5f, 1.5f, 1.5f});

    // Moving a vertex changes neither until they are asked for again.
    vertices[4] = {9, 9, 9};
    mesh.SetVertices(vertices);
    ExpectVec3(mesh.Bounds().max, {5, 1, 3});
    mesh.RecalculateBounds();
    ExpectVec3(mesh.Bounds().max, {9, 9, 9});

    Mesh empty;
    empty.RecalculateBounds();
    empty.RecalculateNormals();
    ExpectVec3(empty.Bounds().max, {0, 0, 0});
    EXPECT_TRUE(empty.Normals().empty());
}

TEST(Mesh, ReplacingTheVerticesOfTheSameCountAllocatesNothing) {
    std::vector<Vec3> vertices(140, Vec3(0, 0, 0));
    Mesh mesh;
    mesh.SetVertices(vertices);
    size_t allocations = test::CountAllocations([&] {
        for (int step = 0; step < 100; ++step) {
            vertices[7].y = static_cast<float>(step);
            mesh.SetVertices(vertices);
        }
    });
    EXPECT_EQ(allocations, 0u);
    EXPECT_FLOAT_EQ(mesh.Vertices()[7].y, 99);
}

// A strip of two columns, 2 wide and 1 high, whose top row (texture v = 1) is its top edge.
std::shared_ptr<Mesh> Strip() {
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vec3> vertices = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {-1, 1, 0}, {0, 1, 0}, {1, 1, 0}};
    std::vector<Vec2> uvs = {{0, 0}, {0.5f, 0}, {1, 0}, {0, 1}, {0.5f, 1}, {1, 1}};
    std::vector<int> triangles = {0, 3, 1, 1, 3, 4, 1, 4, 2, 2, 4, 5};
    mesh->SetVertices(vertices);
    mesh->SetUvs(uvs);
    mesh->SetTriangles(triangles);
    mesh->RecalculateBounds();
    return mesh;
}

const char* StripTemplate = R"(
name: Strip
components:
  - type: MeshFilter
  - type: MeshRenderer
    sortingLayer: 3
    material:
      colour: [0, 0, 1, 0.5]
      bottomColour: [0, 0, 0.5, 1]
      surfaceColour: [0.5, 1, 1, 0.8]
      edgeColour: [1, 1, 1, 1]
      floats: { _SurfaceDepth: 0.25, _EdgeWidth: 0.1 }
)";

struct StripScene {
    test::GameWorld game{1, {{"strip.yaml", StripTemplate}}};
    Object* strip = game.world.Instantiate("strip.yaml", {2, 3});

    StripScene() { strip->Get<MeshFilter>()->SetMesh(Strip()); }
    DrawList Draw() {
        DrawList list;
        game.world.FindSystem<SceneRenderer>()->Fill(list, 16.0f / 9.0f, false);
        return list;
    }
};

TEST(MeshRenderer, DrawsTheTrianglesPlacedAndColouredByHeightThenItsTopEdge) {
    StripScene scene;
    DrawList list = scene.Draw();
    ASSERT_EQ(list.world.size(), 1u) << "flat colour throughout: one batch";
    const DrawBatch& batch = list.world[0];
    EXPECT_EQ(batch.texture, -1);
    // The body: the mesh's six vertices placed at (2, 3), then a band and a line on each of the two top
    // edges.
    ASSERT_EQ(batch.vertices.size(), 6u + 2 * 2 * 4);
    ASSERT_EQ(batch.indices.size(), 12u + 2 * 2 * 6);
    EXPECT_EQ(std::vector<int>(batch.indices.begin(), batch.indices.begin() + 12),
              (std::vector<int>{0, 3, 1, 1, 3, 4, 1, 4, 2, 2, 4, 5}));
    EXPECT_EQ(batch.vertices[0].position, Vec2(1, 3));
    EXPECT_EQ(batch.vertices[5].position, Vec2(3, 4));
    EXPECT_EQ(batch.vertices[0].colour, (Colour{0, 0, 0.5f, 1}));
    EXPECT_EQ(batch.vertices[4].colour, (Colour{0, 0, 1, 0.5f}));

    // The band hangs from the surface and fades out 0.25 below it; the line is 0.1 thick around it.
    const Vertex* band = &batch.vertices[6];
    EXPECT_EQ(band[0].position, Vec2(1, 4));
    EXPECT_EQ(band[1].position, Vec2(2, 4));
    EXPECT_FLOAT_EQ(band[2].position.y, 3.75f);
    EXPECT_EQ(band[0].colour, (Colour{0.5f, 1, 1, 0.8f}));
    EXPECT_FLOAT_EQ(band[2].colour.a, 0);
    const Vertex* line = &batch.vertices[14];
    EXPECT_FLOAT_EQ(line[0].position.y, 4.05f);
    EXPECT_FLOAT_EQ(line[2].position.y, 3.95f);
    EXPECT_EQ(line[2].colour, (Colour{1, 1, 1, 1}));
}

TEST(MeshRenderer, IsCulledOutOfViewAndDrawsNothingWithoutAMesh) {
    StripScene scene;
    scene.strip->SetPosition({100, 0}); // the camera looks at the origin, 10 units either way up and down
    EXPECT_TRUE(scene.Draw().world.empty());
    scene.strip->SetPosition({2, 3});
    scene.strip->Get<MeshFilter>()->SetMesh(nullptr);
    EXPECT_TRUE(scene.Draw().world.empty());
}

TEST(MeshRenderer, ThePictureSpansTheTextureCoordinatesAndTheRippleLiftsOnlyTheTopEdge) {
    StripScene scene;
    auto& material = scene.strip->Get<MeshRenderer>()->material;
    material.sprite.name = "effects/splash-drop";
    material.Set("_WaveHeight", 0.2f);
    material.Set("_WaveLength", 3);
    material.Set("_WaveSpeed", 1);
    scene.game.Step(10);
    DrawList list = scene.Draw();
    const SpriteFrame* frame = scene.game.world.FindSystem<SpriteAtlas>()->Find("effects/splash-drop");
    ASSERT_NE(frame, nullptr);
    ASSERT_GE(list.world.size(), 2u);
    const DrawBatch& body = list.world[0];
    EXPECT_EQ(body.texture, frame->texture);
    EXPECT_EQ(body.vertices[0].uv, Vec2(frame->uvMin.x, frame->uvMax.y)); // page uvs grow downwards
    EXPECT_EQ(body.vertices[5].uv, Vec2(frame->uvMax.x, frame->uvMin.y));
    float seconds = scene.game.world.Time();
    for (size_t i = 0; i < 6; ++i) {
        float x = 1.0f + static_cast<float>(i % 3), y = i < 3 ? 3.0f : 4 + material.Ripple(x, seconds);
        EXPECT_FLOAT_EQ(body.vertices[i].position.y, y) << "vertex " << i;
    }
    EXPECT_NE(material.Ripple(2, seconds), 0);
}

} // namespace
} // namespace ff
