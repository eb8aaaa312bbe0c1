/*
 * Drives an animator by hand, without stepping the world, to show that Play poses the children at
 * once. SetUp builds an object from YAML held in memory and keeps pointers to its animator and two
 * children. The tests jump between a looping clip and a one-shot clip, then read the children back
 * to see what each jump set or undid.
 */
#include "engine/animation/animator.h"
#include "engine/base/store.h"
#include "engine/scene/loader.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/components.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <map>

using namespace ff;

namespace {

const std::map<std::string, std::string> Files{{"templates/thing.yaml", R"(
name: Thing
components:
  - type: Animator
    controller: animations/thing.yaml
children:
  - name: Arm
    position: [1, 0]
  - name: Hat
)"},
                                               {"animations/thing.yaml", R"(
states: { wave: wave, hide: hide }
entry: wave
clips:
  wave:
    length: 1
    tracks:
      Arm: { rotation: [[0, 0], [1, 90]] }
  hide:
    length: 0.5
    loop: false
    tracks:
      Arm: { position: [[0, [0, 0]], [0.5, [2, 0]]] }
      Hat: { active: [[0, false]] }
)"}};

class AnimatorPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterComponents();
        // The cache is not tied to one World, so it is emptied before and after each test to keep
        // templates from crossing over.
        loader::ClearCache();
        thing = world.Instantiate("templates/thing.yaml", {0, 0});
        // A fatal failure here makes gtest skip the test body, so the null pointer is never used.
        ASSERT_NE(thing, nullptr);
        animator = thing->Get<Animator>();
        arm = thing->Find("Arm");
        hat = thing->Find("Hat");
    }
    void TearDown() override { loader::ClearCache(); }

    // Declared before the world, which is given it on construction and is destroyed first.
    Store store;
    World world{[](const std::string& path) -> std::optional<std::string> {
                    auto found = Files.find(path);
                    return found == Files.end() ? std::nullopt : std::optional(found->second);
                },
                store};
    Object* thing = nullptr;
    Animator* animator = nullptr;
    Object* arm = nullptr;
    Object* hat = nullptr;
};

TEST_F(AnimatorPlayTest, PosesThePartsAtTheTimeAskedAndLeavesNothingOfTheClipBefore) {
    animator->Play("wave", 0.5f);
    EXPECT_EQ(animator->State(), "wave");
    EXPECT_FLOAT_EQ(animator->StateTime(), 0.5f);
    EXPECT_NEAR(arm->LocalRotation(), 45, 1e-3); // eased halfway from 0 to 90

    // The second clip moves the arm but does not turn it, and hides the hat.
    animator->Play("hide", 0.5f);
    EXPECT_NEAR(arm->LocalRotation(), 0, 1e-3);
    // Position keys are offsets from the template's own place: Arm rests at x = 1 and the last key
    // adds 2, giving 3.
    EXPECT_NEAR(arm->LocalPosition().x, 1 + 2, 1e-3);
    EXPECT_FALSE(hat->ActiveSelf());

    // The wave clip has no position or active track, so both values must fall back to the
    // template's.
    animator->Play("wave", 0);
    EXPECT_NEAR(arm->LocalPosition().x, 1, 1e-3);
    EXPECT_TRUE(hat->ActiveSelf());
}

TEST_F(AnimatorPlayTest, AnUnknownStateIsAnErrorAndChangesNothing) {
    animator->Play("wave", 0.25f);
    test::LogCapture log;
    animator->Play("dance", 0);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("no animation state 'dance'"), std::string::npos) << log.errors[0];
    EXPECT_EQ(animator->State(), "wave");
    EXPECT_FLOAT_EQ(animator->StateTime(), 0.25f);
}

} // namespace
