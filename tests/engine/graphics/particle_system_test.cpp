#include "engine/graphics/particle_system.h"
#include "engine/scene/object.h"
#include "support/game_world.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

// The dinosaur's dust: a burst when played, gone once the longest life is over, the same in every replay.
TEST(ParticleSystem, ABurstLivesItsLifetimeAndReplaysAlike) {
    auto counts = [] {
        test::GameWorld game;
        game.Load("flat.yaml");
        game.WaitUntilReady();
        auto* dust = game.PlayerObject()->Find("Dust")->Get<ParticleSystem>();
        dust->Play();
        std::vector<size_t> seen;
        for (int frame = 0; frame < 45; ++frame) {
            seen.push_back(dust->Count());
            game.Step();
        }
        EXPECT_GT(seen.front(), 0u);
        EXPECT_EQ(dust->Count(), 0u) << "after " << dust->LargestStartLifetime() << " s every puff is gone";
        return seen;
    };
    EXPECT_EQ(counts(), counts());
}

} // namespace
} // namespace ff
