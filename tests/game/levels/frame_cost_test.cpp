// A frame of play under way, the world's picture filled as well, allocates next to nothing.
#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderer.h"
#include "support/allocation_count.h"
#include "support/game_world.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace ff::test {
namespace {

constexpr float Aspect = 16.0f / 9;

void Fill(GameWorld& game, DrawList& list) {
    list.Reset();
    game.world.FindSystem<SceneRenderer>()->Fill(list, Aspect, false);
}

/// The dinosaur run right for a while from the start of a scene.
void RunRight(GameWorld& game, int frames) {
    game.WaitUntilReady();
    game.Key("d", true);
    game.Step(frames);
}

TEST(FrameCost, AFrameOfPlayUnderWayAllocatesAlmostNothing) {
    constexpr int Frames = 61;
    constexpr size_t MostAllocations = 8;
    GameWorld game;
    game.Load("Level 1");
    RunRight(game, 60);
    DrawList list;
    Fill(game, list); // the list's storage grows to the frame's size once
    std::vector<size_t> counts;
    for (int frame = 0; frame < Frames; ++frame)
        counts.push_back(CountAllocations([&] {
            game.Step();
            Fill(game, list);
        }));
    std::nth_element(counts.begin(), counts.begin() + Frames / 2, counts.end());
    // A few are left (a query's snapshot of what it found, a turned enemy's colliders made again); before
    // the working lists were kept, a frame made over a thousand.
    EXPECT_LE(counts[Frames / 2], MostAllocations) << "allocations in the median frame of the run";
}

} // namespace
} // namespace ff::test
