// The turtle template: a bite makes it talk, with its bubble and its murmur, for two seconds from the first
// bite; a second bite meanwhile does not make it longer.
#include "engine/animation/animator.h"
#include "environment_field.h"
#include "game/environment/TurtleTalk.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

constexpr float TurtleX = 34;

TEST(TurtleTalk, TheBubbleHidesTwoSecondsAfterTheFirstBite) {
    EnvironmentField field;
    Object* bubble = field.Find("Turtle/Bubble");
    auto& turtle = *field.Find("Turtle")->Get<TurtleTalk>();
    ASSERT_FALSE(bubble->ActiveSelf()) << "hidden until it talks";
    field.game.PlacePlayer({TurtleX - 2, 1});
    field.Plays("turtle_talk");
    field.game.PlayerComponent().OnAttack();
    field.game.Step();
    ASSERT_TRUE(turtle.IsTalking());
    EXPECT_TRUE(bubble->ActiveSelf());
    EXPECT_TRUE(field.Find("Turtle")->Get<Animator>()->GetBool("talking"));
    field.game.Step(59);
    field.game.PlayerComponent().OnAttack(); // a second bite, a second in
    int frames = field.game.StepUntil([&] { return !bubble->ActiveSelf(); }, 3 * 60);
    EXPECT_NEAR(60 + frames, 2 * 60, 1) << "two seconds from the first bite";
    EXPECT_FALSE(turtle.IsTalking());
    EXPECT_FALSE(field.Find("Turtle")->Get<Animator>()->GetBool("talking"));
    EXPECT_GE(field.Plays("turtle_talk"), 2) << "it murmurs while the dinosaur is near";
}

TEST(TurtleTalk, ItsVoiceIsHeardOnlyWithinItsRange) {
    EnvironmentField field;
    auto& turtle = *field.Find("Turtle")->Get<TurtleTalk>();
    field.Teleport({TurtleX - 20, 1});
    field.game.Step();
    turtle.ActivateTalk();
    field.game.Step(60);
    EXPECT_FALSE(turtle.PlayerInRange());
    EXPECT_EQ(field.Plays("turtle_talk"), 0);
}

} // namespace
} // namespace ff::test
