/*
 * Follows a sprite's colour through a fade clip and into a clip that has no colour track. The
 * controller and template come from memory, and time moves only through Advance, so each expected
 * colour can be worked out by hand.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/loader.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/components.h"
#include "support/memory_assets.h"

#include <gtest/gtest.h>

using namespace ff;

TEST(Animator, ColourTracksTintTheSpriteAndLetGoOfItAfterwards) {
    RegisterComponents();
    loader::ClearCache();
    Store store;
    World world(test::MemoryAssets({{"animations/fade-test.yaml", R"(
parameters: { done: trigger }
entry: fade
states: { fade: fade, still: still }
transitions: [{ from: fade, to: still, when: [done], blend: 0 }]
clips:
  fade: { length: 1, loop: false, tracks: { Cloud: { colour: [[0, 1], [1, [0.5, 1, 1, 0]]] } } }
  still: { length: 1, tracks: { Cloud: { scale: [[0, [1, 1]]] } } }
)"},
                                    {"templates/puff.yaml", R"(
name: Puff
components: [{ type: Animator, controller: animations/fade-test.yaml }]
children:
  - name: Cloud
    components: [{ type: Sprite, colour: [1, 0.5, 0.5, 1] }]
)"}}),
                store);
    Object* puff = world.Instantiate("templates/puff.yaml", {0, 0});
    ASSERT_NE(puff, nullptr);
    auto& animator = *puff->Get<Animator>();
    auto& sprite = *puff->Find("Cloud")->Get<Sprite>();

    // A key of one number is an opacity; a key of four multiplies the sprite's own tint.
    animator.Advance(0.5f);
    // Halfway, the multiplier is (0.75, 1, 1, 0.5). The sprite's own (1, 0.5, 0.5, 1) therefore
    // becomes red 0.75, green 0.5, alpha 0.5.
    EXPECT_FLOAT_EQ(sprite.colour.a, 0.5f);
    EXPECT_FLOAT_EQ(sprite.colour.r, 0.75f);
    EXPECT_FLOAT_EQ(sprite.colour.g, 0.5f);
    // The total is now 1.1 s, past the clip's length of 1. It does not loop, so the last key
    // holds.
    animator.Advance(0.6f);
    EXPECT_EQ(sprite.colour, (Colour{0.5f, 0.5f, 0.5f, 0}));
    // A clip without the track gives the sprite back its own colour.
    animator.SetTrigger("done");
    // The trigger is acted on during an Advance. With a blend of 0, nothing of the fade is mixed
    // into the result.
    animator.Advance(0.1f);
    EXPECT_EQ(sprite.colour, (Colour{1, 0.5f, 0.5f, 1}));
    loader::ClearCache();
}
