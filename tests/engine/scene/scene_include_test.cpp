#include "engine/base/data_error.h"
#include "engine/graphics/terrain.h"
#include "engine/physics/collider.h"
#include "engine/scene/loader.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/components.h"
#include "game/environment/MovingPlatform.h"
#include "support/memory_assets.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace ff;

namespace {

/// A theme-like file: objects of its own, and the characters a level may use.
const char* const themeFile = R"(objects:
  - name: Backdrop
level:
  tileset: woods/
  legend:
    '#': ground
    '%': { ground: Wall }
    'f': { name: Fern }
    'r': { name: Rock }
)";

class SceneIncludeTest : public ::testing::Test {
protected:
    Store store;
    std::map<std::string, std::string> files{{"levels/theme.yaml", themeFile}};

    void SetUp() override {
        RegisterComponents();
        loader::ClearCache();
    }
    void TearDown() override { loader::ClearCache(); }

    std::vector<Object*> Build(const std::string& scene) {
        files["levels/level.yaml"] = scene;
        world = std::make_unique<World>(test::MemoryAssets(files), store);
        world->layerNames = {"Default", "Ground", "Wall"};
        return loader::BuildScene(*world, "levels/level.yaml");
    }
    std::unique_ptr<World> world;
};

} // namespace

TEST_F(SceneIncludeTest, IncludedObjectsComeFirstAndTheLevelTakesTheirLegend) {
    auto roots = Build(R"(include: [levels/theme.yaml]
objects:
  - name: Camera
level:
  legend:
    'r': { name: Boulder }
  sections:
    - at: [10, 0]
      map: |
        f.r%
        ####
)");
    std::vector<std::string> names;
    for (Object* root : roots) names.push_back(root->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Backdrop", "Camera", "Terrain", "Fern", "Boulder"}));
    EXPECT_EQ(roots[3]->LocalPosition(), Vec2(10.5f, 1)); // standing on the ground below its cell

    auto* terrain = roots[2]->Get<Terrain>();
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(terrain->tileset, "woods/");
    EXPECT_EQ(terrain->rows, (std::vector<std::string>{"...%", "####"}));
    // Ground on another layer collides through a child of its own, over its cells only.
    Object* wall = roots[2]->Find("Ground on Wall");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->layer, world->LayerIndex("Wall"));
    auto* outline = wall->Get<OutlineCollider>();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->loops, terrain->Outlines("%"));
    EXPECT_EQ(terrain->collide, "#");
}

TEST_F(SceneIncludeTest, FaultsPointAtTheFileThatHasThem) {
    struct Case {
        std::string scene;
        std::string theme; // empty keeps the usual one
        std::string error;
    };
    const Case cases[] = {
        {"include: [levels/none.yaml]\n", "", "levels/level.yaml:1: no scene file 'levels/none.yaml'"},
        {"include: [levels/theme.yaml]\n", "include: [levels/level.yaml]\n",
         "levels/theme.yaml:1: 'levels/level.yaml' includes itself"},
        {"include: [levels/theme.yaml]\nlevel:\n  sections:\n    - map: |\n        x\n",
         "level:\n  legend:\n    'x': { name: X, colour: red }\n",
         "levels/theme.yaml:3: unknown object key 'colour'"},
        {"include: [levels/theme.yaml]\nlevel: { sections: [] }\n", "level:\n  sections: []\n",
         "levels/theme.yaml:2: an included level gives only its legend, tileset and shadows"},
        {"include: [levels/theme.yaml]\nlevel: { sections: [] }\n",
         "level:\n  legend: { '%': { ground: Lava } }\n", "levels/theme.yaml:2: unknown layer 'Lava'"},
        {"include: [levels/theme.yaml]\n",
         "objects:\n  - name: Zone\n    components:\n      - { type: CameraManager, myCamera: Nowhere "
         "}\n",
         "levels/theme.yaml:4: nothing at path 'Nowhere'"},
    };
    for (const Case& c : cases) {
        files["levels/theme.yaml"] = c.theme.empty() ? themeFile : c.theme;
        std::string error;
        try {
            Build(c.scene);
        } catch (const DataError& fault) {
            error = fault.what();
        }
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.scene;
        loader::ClearCache();
    }
}

// A test scene over a shared stretch of ground has no level of its own; it takes the included one whole,
// with the legends of the files included before it.
TEST_F(SceneIncludeTest, ASceneWithoutALevelTakesTheLastIncludedLevel) {
    files["levels/ground.yaml"] = "level:\n  sections:\n    - map: |\n        f\n        #\n";
    auto roots = Build("include: [levels/theme.yaml, levels/ground.yaml]\nobjects:\n  - name: Camera\n");
    std::vector<std::string> names;
    for (Object* root : roots) names.push_back(root->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Backdrop", "Camera", "Terrain", "Fern"}));
}

// A legend entry may hang its copies under an object of the scene (the points a manager gathers); each
// still stands on its own cell, wherever that object is. A second load of the same files does the same.
TEST_F(SceneIncludeTest, ALegendEntryCanHangItsCopiesUnderAnObject) {
    const char* scene = R"(objects:
  - name: Points
    position: [100, 50]
level:
  legend:
    '#': ground
    'o': { name: Point, under: Points, position: [0, 0.5] }
  sections:
    - at: [10, 0]
      map: |
        .o
        o#
)";
    for (int load = 1; load <= 2; ++load) {
        auto roots = Build(scene);
        ASSERT_EQ(roots.size(), 2u) << "load " << load; // the points are no roots of their own
        auto points = roots[0]->Children();
        ASSERT_EQ(points.size(), 2u) << "load " << load;
        std::vector<Vec2> at{points[0]->Position(), points[1]->Position()};
        std::sort(at.begin(), at.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
        EXPECT_EQ(at[0], Vec2(10.5f, 0.5f));
        EXPECT_EQ(at[1], Vec2(11.5f, 1.5f));
    }

    loader::ClearCache();
    std::string error;
    try {
        Build("level:\n  legend: { 'o': { name: Point, under: Nowhere } }\n  sections:\n    - map: |\n       "
              " o\n");
    } catch (const DataError& fault) {
        error = fault.what();
    }
    EXPECT_NE(error.find("'o' is placed under 'Nowhere', which the scene lacks"), std::string::npos) << error;
}

TEST_F(SceneIncludeTest, AListOfReferencesGivenAgainReplacesTheTemplatesOwn) {
    // The template's list is read first and then replaced by a longer one, which moves its elements: the
    // references of the first read must not be written into the old storage when the scene is bound.
    files["templates/lift.yaml"] = R"(name: Lift
components:
  - { type: MovingPlatform, movePoint: [A] }
children: [{ name: A }, { name: B }, { name: C }]
)";
    auto roots = Build(R"(objects:
  - template: templates/lift.yaml
    components: [{ type: MovingPlatform, movePoint: [C, B, A] }]
)");
    ASSERT_EQ(roots.size(), 1u);
    auto* lift = roots[0]->Get<MovingPlatform>();
    ASSERT_NE(lift, nullptr);
    ASSERT_EQ(lift->movePoint.size(), 3u);
    EXPECT_EQ(lift->movePoint[0].Get(), roots[0]->Find("C"));
    EXPECT_EQ(lift->movePoint[1].Get(), roots[0]->Find("B"));
    EXPECT_EQ(lift->movePoint[2].Get(), roots[0]->Find("A"));
}
