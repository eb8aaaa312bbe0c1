// The area that finishes beaten enemies and the enemy sound that fades with the distance to the camera.
#include "game/enemies/EnemyAudio.h"
#include "game/enemies/Enemy_Snort.h"
#include "walker_arena.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

// A finishing area across the ground at x = 30, where no query finds it.
const char* KillArea = R"(
name: KillArea
layer: IgnoreQueries
components:
  - type: KillEnemy
  - type: BoxCollider
    isTrigger: true
    size: [1, 4]
)";

TEST(KillEnemy, FinishesABeatenEnemyThatWalksInAndLetsALivingOnePass) {
    for (bool beaten : {false, true}) {
        SCOPED_TRACE(beaten ? "beaten" : "living");
        WalkerArena arena("templates/enemies/snort.yaml", {26, 0.55f}, {{"kill-area.yaml", KillArea}});
        ASSERT_NE(arena.game.world.Instantiate("kill-area.yaml", {30, 2}), nullptr);
        if (beaten) arena.enemy().enemyHealth = 0;
        int frames = arena.game.StepUntil([&] { return !arena.Alive() || arena.Position().x > 31.5f; }, 240);
        ASSERT_GE(frames, 0) << "the snort never reached the area";
        EXPECT_EQ(arena.Alive(), !beaten);
        EXPECT_EQ(arena.game.world.FindByPath("SnortDeath") != nullptr, beaten) << "death effect";
    }
}

TEST(EnemyAudio, VolumeFadesStraightFromFullAtFiveUnitsToSilenceAtTwenty) {
    EnemyAudio audio;
    struct Case {
        float distance, volume;
    };
    for (Case c : {Case{0, 1}, Case{4.9f, 1}, Case{12.5f, 0.5f}, Case{20, 0}, Case{25, 0}})
        EXPECT_NEAR(audio.VolumeAt(c.distance), c.volume, 1e-5f) << "at " << c.distance;
}

} // namespace
} // namespace ff::test
