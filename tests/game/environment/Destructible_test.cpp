// The stone block template: only a ground pound smashes it; every blow plays the sound and the burst.
#include "environment_field.h"
#include "game/environment/Destructible.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

// Strikes the stone block of the shared environment scene by bite, by pound and by direct call,
// and checks whether it stands and how many sounds and bursts followed. The block's x is kept here
// so that the dinosaur can be placed beside or above it.
constexpr float BlockX = 27;

// Bursts already marked for removal are left out, so the count is of live ones.
size_t Bursts(const GameWorld& game) {
    size_t count = 0;
    for (auto& object : game.world.Objects())
        if (object->Name() == "StoneBurst" && !object->IsBeingRemoved()) ++count;
    return count;
}

TEST(Destructible, ABiteLeavesTheBlockAndAPoundFromAboveSmashesIt) {
    EnvironmentField field;
    field.game.PlacePlayer({BlockX - 1.4f, 1});
    field.game.PlayerComponent().OnAttack();
    field.game.Step(30);
    ASSERT_NE(field.Find("Block"), nullptr) << "a bite does not break stone";
    EXPECT_EQ(field.Plays("rock_break"), 0);

    field.Teleport({BlockX, 4});
    field.game.Step(2);
    field.game.PlayerComponent().OnAttack(); // in the air: a pound
    ASSERT_TRUE(field.game.PlayerComponent().IsPounding());
    ASSERT_GE(field.game.StepUntil([&] { return field.Find("Block") == nullptr; }, 60), 0);
    EXPECT_EQ(field.Plays("rock_break"), 1);
    EXPECT_EQ(Bursts(field.game), 1u);
}

TEST(Destructible, TwoBlowsInOneFramePlayTheSoundAndTheBurstTwice) {
    EnvironmentField field;
    auto& block = *field.Find("Block")->Get<Destructible>();
    block.DestroyObject();
    // Called before any step, while the block is still there; unlike the crate, each blow counts.
    block.DestroyObject();
    field.game.Step();
    EXPECT_EQ(field.Find("Block"), nullptr);
    EXPECT_EQ(field.Plays("rock_break"), 2);
    EXPECT_EQ(Bursts(field.game), 2u);
}

} // namespace
} // namespace ff::test
