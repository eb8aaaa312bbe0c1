// Tweens: the easing curves, and when a tween reads, writes, calls back and dies.
#include "engine/animation/tween.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "support/memory_assets.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

TEST(Easing, CurvesAtAFewPoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The values follow from the curves' formulas. InOutQuint at 0.25 is 16 * 0.25^5 = 0.015625,
    // and its mirror at 0.75 is 1 - 0.015625. The Back and Elastic curves leave the range 0 to 1
    // on purpose, so results must not be clamped.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InOutQuint, 0.75f, 0.984375f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 0.5f, 0.7071068f},    {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::OutElastic, 0.5f, 1.0156250f},
        {Ease::OutBounce, 0.5f, 0.765625f},   {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
    };
    // The label looks the name up by the enum's number, which relies on the name table being in
    // enum order.
    for (auto& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f)
            << EnumNames<Ease>::names[static_cast<int>(c.ease)].first << " at " << c.t;
    // Compared without tolerance at both ends: a tween can land on its exact target only if the
    // curve gives exactly 1 there.
    for (auto& [name, ease] : EnumNames<Ease>::names) {
        EXPECT_EQ(Evaluate(ease, 0), 0) << name;
        EXPECT_EQ(Evaluate(ease, 1), 1) << name;
        EXPECT_EQ(Evaluate(ease, 2), 1) << name << " past the end";
        EXPECT_EQ(EaseByName(name), ease);
    }
    EXPECT_FALSE(EaseByName("OutWobble"));
}

// Runs tweens on a bare world with one object as their target. A step is a sixtieth of a second,
// so 30 frames are half a second. The store comes before the world that uses it, and the system
// and the box are references into that world.
class TweenTest : public ::testing::Test {
protected:
    Store store;
    World world{MemoryAssets({}), store};
    TweenSystem& tweens = world.AddSystem<TweenSystem>(world);
    Object& box = world.CreateObject("Box");

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step();
    }
    // The getter and setter hold the float by reference, so it must outlive the last step that
    // runs the tween. The box's handle ties the tween to the box, for killing by target and for
    // dying with it.
    Tween FloatTween(float& value, float to, float duration) {
        return tweens.To<float>(
            box.SlotHandle(), [&value] { return value; }, [&value](float v) { value = v; }, to, duration);
    }
};

TEST_F(TweenTest, EasesByDefaultWithOutQuadAndEndsExactlyOnce) {
    float value = 0;
    int completions = 0;
    FloatTween(value, 10, 1).OnComplete([&] { ++completions; });
    Frames(30);
    // Half of the duration under OutQuad is 0.75 of the way, so about 7.5.
    EXPECT_NEAR(value, 10 * Evaluate(Ease::OutQuad, 0.5f), 0.01f);
    Frames(30);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    Frames(10);
    EXPECT_EQ(completions, 1);
    // A finished tween is removed, not just left idle.
    EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndSaysWhenItStarts) {
    float value = 0;
    int starts = 0;
    Tween tween = FloatTween(value, 10, 1).Delay(0.5f).SetEase(Ease::Linear).OnStart([&] { ++starts; });
    Frames(15);
    value = 4; // changed while the tween waits: the tween starts from here
    // 29 frames in all, one short of the 30 that the delay takes.
    Frames(14);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(value, 4);
    Frames(31);
    EXPECT_EQ(starts, 1);
    // Thirty frames of delay and about thirty of the tween have passed: 4 + (10 - 4) * 0.5 = 7.
    // The tolerance covers one frame, worth 0.1. Had the start been read on creation, the result
    // would be near 5.
    EXPECT_NEAR(value, 7, 0.15f);
    EXPECT_TRUE(tween.Alive());
    Frames(30);
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(tween.Alive());
}

TEST_F(TweenTest, RunsOnWhileItsTargetIsInactiveAndDiesWithIt) {
    float value = 0;
    bool completed = false;
    FloatTween(value, 1, 1).OnComplete([&] { completed = true; });
    box.SetActive(false);
    Frames(30);
    EXPECT_GT(value, 0.5f);
    world.Remove(box);
    Frames(60);
    EXPECT_FALSE(completed);
    // Removing the target must not push the value to its end: it stays where the last frame left
    // it, and the completion callback is not run.
    EXPECT_LT(value, 1);
    EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenTest, GameTimeStandsStillWhilePausedAndRealTimeGoesOn) {
    float onGame = 0, onReal = 0;
    int calls = 0, gameCalls = 0;
    FloatTween(onGame, 1, 0.5f);
    FloatTween(onReal, 1, 0.5f).RealTime();
    tweens.Call(0.5f, [&] { ++calls; });
    // The last argument puts this call on game time. The call above leaves it out and still fires
    // while paused, so real time is the default for Call.
    tweens.Call(
        0.5f, [&] { ++gameCalls; }, false);
    world.SetTimeScale(0);
    // One frame more than the 30 that half a second needs, as slack for rounding in the summed
    // time.
    Frames(31);
    EXPECT_EQ(onGame, 0);
    EXPECT_EQ(onReal, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(gameCalls, 0);
    world.SetTimeScale(1);
    Frames(31);
    EXPECT_EQ(onGame, 1);
    EXPECT_EQ(gameCalls, 1);
}

TEST_F(TweenTest, KillByTargetStopsWithoutCompletingAndLeavesOthers) {
    float a = 0, b = 0;
    bool completed = false;
    Object& other = world.CreateObject("Other");
    FloatTween(a, 1, 1).OnComplete([&] { completed = true; });
    tweens.To<float>(
        other.SlotHandle(), [&] { return b; }, [&](float v) { b = v; }, 1, 1);
    Frames(10);
    // Kill returns how many tweens it ended. The box has one, and the tween on the other object
    // must go on to its end.
    EXPECT_EQ(tweens.Kill(box.SlotHandle()), 1);
    float stoppedAt = a;
    Frames(60);
    EXPECT_EQ(a, stoppedAt);
    EXPECT_FALSE(completed);
    EXPECT_EQ(b, 1);
}

TEST_F(TweenTest, IntegersVectorsAndColoursThroughGetterAndSetter) {
    int count = 0;
    std::vector<int> seen;
    tweens
        .To<int>(
            box.SlotHandle(), [&] { return count; },
            [&](int v) {
                count = v;
                seen.push_back(v);
            },
            100, 1)
        .SetEase(Ease::Linear);
    Colour colour{1, 1, 1, 1};
    tweens.To<Colour>(
        box.SlotHandle(), [&] { return colour; }, [&](Colour c) { colour = c; }, {0, 0, 0, 0}, 1);
    tweens.Scale(box, 0.0f, 0.5f);
    // The callback adds a tween while the system is in the middle of its step, so the step must
    // survive its collection growing.
    tweens.Move(box, {4, 2}, 0.5f).OnComplete([&] { tweens.Scale(box, 1.0f, 0.5f).SetEase(Ease::OutBack); });
    Frames(30);
    // Still exactly zero, so the tween just added has not changed the scale within the frame that
    // created it.
    EXPECT_EQ(box.LocalScale(), Vec2(0, 0));
    EXPECT_EQ(box.LocalPosition(), Vec2(4, 2));
    EXPECT_NEAR(count, 50, 1);
    Frames(31);
    EXPECT_EQ(count, 100);
    // The eased integer may repeat a value but must never step backwards.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(colour, (Colour{0, 0, 0, 0}));
    EXPECT_EQ(box.LocalScale(), Vec2(1, 1)); // the tween made on completion ran too
}

TEST_F(TweenTest, ShakeReturnsToWhereItWas) {
    box.SetLocalPosition({3, 1});
    tweens.Shake(box, 0.5f, {0.5f, 0.5f});
    Frames(10);
    EXPECT_NE(box.LocalPosition(), Vec2(3, 1));
    // Each axis strays by at most 0.5, so the farthest corner is sqrt(0.5), about 0.707, away.
    EXPECT_LE(Distance(box.LocalPosition(), {3, 1}), 0.71f);
    Frames(25);
    EXPECT_EQ(box.LocalPosition(), Vec2(3, 1));
}

} // namespace
} // namespace ff::test
