// The shadow-caster culling: every caster is off from the start until the first check; then on only within
// activeDistance plus the outer radius of a listed light whose shadows are on.
#include "engine/graphics/light_2d.h"
#include "engine/graphics/shadow_caster_2d.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "game/environment/ShadowCasterOptimizer.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

constexpr const char* NoLightWarning = "[ShadowCasterOptimizer] No shadow-casting 2D lights found in scene.";
constexpr int FramesPerCheck = 15; // 0.25 s

/// A lamp of outer radius 2 at the origin and casters at the given x; the limit is 8 + 2 = 10 units.
std::string Scene(bool lampCasts, const std::vector<float>& casterXs) {
    std::string text = fmt::format(R"(
objects:
  - name: Optimizer
    components: [{{ type: ShadowCasterOptimizer }}]
  - name: Lamp
    components: [{{ type: Light2D, outerRadius: 2, shadowsEnabled: {} }}]
  - name: Ambient
    components: [{{ type: Light2D, kind: global }}]
)",
                                   lampCasts);
    for (size_t i = 0; i < casterXs.size(); ++i)
        text += fmt::format(
            "  - {{ name: Caster{}, position: [{}, 0], components: [{{ type: ShadowCaster2D }}] }}\n", i,
            casterXs[i]);
    return text;
}

struct Field {
    Field(bool lampCasts, const std::vector<float>& casterXs)
        : game(1, {{"scene.yaml", Scene(lampCasts, casterXs)}}) {
        game.Load("scene.yaml");
    }
    bool On(int caster) {
        return game.world.FindByPath(fmt::format("Caster{}", caster))->Get<ShadowCaster2D>()->Enabled();
    }
    Light2D& Lamp() { return *game.world.FindByPath("Lamp")->Get<Light2D>(); }
    bool Warned() const {
        return std::find(logs.others.begin(), logs.others.end(), NoLightWarning) != logs.others.end();
    }
    LogCapture logs;
    GameWorld game;
};

TEST(ShadowCasterOptimizer, CastersAreOnWithinTheLimitOnlyAndOffUntilTheFirstCheck) {
    // Exactly at the limit counts as near; the distance is taken in x and y.
    Field field(true, {3, 10, 10.01f, -9.9f});
    field.game.Step();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(field.On(i)) << "every caster starts off: " << i;
    field.game.Step(FramesPerCheck);
    EXPECT_TRUE(field.On(0));
    EXPECT_TRUE(field.On(1)) << "at exactly activeDistance + outer radius";
    EXPECT_FALSE(field.On(2));
    EXPECT_TRUE(field.On(3));
    EXPECT_FALSE(field.Warned());

    // A light that grows reaches further at the next check; one whose shadows go off keeps nothing on.
    field.Lamp().outerRadius = 3;
    field.game.Step(FramesPerCheck);
    EXPECT_TRUE(field.On(2));
    field.Lamp().shadowsEnabled = false;
    field.game.Step(FramesPerCheck);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(field.On(i)) << i;
}

TEST(ShadowCasterOptimizer, WithoutAShadowLightItWarnsAndTheCastersStayOff) {
    Field field(false, {1});
    field.game.Step();
    EXPECT_TRUE(field.Warned());
    // Switched on later, a light that was not listed does not count.
    field.Lamp().shadowsEnabled = true;
    field.game.Step(4 * FramesPerCheck);
    EXPECT_FALSE(field.On(0));
}

TEST(ShadowCasterOptimizer, RemovedCastersAndLightsAreSkipped) {
    Field field(true, {1, 2});
    field.game.Step(FramesPerCheck + 1);
    ASSERT_TRUE(field.On(1));
    field.game.world.Remove(*field.game.world.FindByPath("Caster0"));
    field.game.Step(FramesPerCheck);
    EXPECT_TRUE(field.On(1));
    field.game.world.Remove(*field.game.world.FindByPath("Lamp"));
    field.game.Step(FramesPerCheck);
    EXPECT_FALSE(field.On(1)) << "no light left to keep it on";
    EXPECT_TRUE(field.logs.errors.empty());
}

TEST(ShadowCasterOptimizer, ALightRegisteredByHandCountsWithoutTheShadowTest) {
    Field field(false, {30});
    field.game.Step();
    auto& optimizer = *field.game.world.FindByPath("Optimizer")->Get<ShadowCasterOptimizer>();
    optimizer.RegisterLight(nullptr);
    optimizer.RegisterLight("/Nowhere");
    // Data names the light by its object's path.
    OperationArgument path{OperationArgument::Kind::String, 0, 0, "/Lamp"};
    EXPECT_TRUE(field.game.world.CallOperation(optimizer, "RegisterLight", &path));
    field.Lamp().shadowsEnabled = true;
    field.game.world.FindByPath("Lamp")->SetPosition({25, 0});
    field.game.Step(FramesPerCheck);
    EXPECT_TRUE(field.On(0));
    EXPECT_TRUE(field.logs.errors.empty());
}

} // namespace
} // namespace ff::test
