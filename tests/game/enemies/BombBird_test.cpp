// The bomb bird from its real template: it flies like the blue bird and, over the dinosaur, drops bombs
// straight down as fast as its attack clip comes round.
#include "engine/physics/body.h"
#include "flier_arena.h"
#include "game/enemies/Bullet_Bomb.h"
#include "game/enemies/Enemy_BombBird.h"
#include "game/traps/Trap_EggSplat.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace ff::test {
namespace {

using BombBirdArena = FlierArena<Enemy_BombBird>;

/// Steps `frames`, counting the bombs made meanwhile and checking each falls straight down.
int BombsDropped(BombBirdArena& arena, int frames) {
    std::set<const Object*> seen;
    for (int frame = 0; frame < frames; ++frame) {
        arena.game.Step();
        for (Bullet_Bomb* bomb : arena.game.world.FindAllByType<Bullet_Bomb>()) {
            if (!seen.insert(&bomb->GetObject()).second || bomb->isDestroyed) continue;
            EXPECT_EQ(bomb->xSpeed, 0);
            EXPECT_EQ(bomb->ySpeed, -6);
        }
    }
    return static_cast<int>(seen.size());
}

TEST(BombBird, FliesInItsBandAndDropsNothingWhileTheDinosaurIsFarAway) {
    BombBirdArena arena("bombbird.yaml");
    float lowest = 100, highest = -100;
    int bombs = 0;
    for (int second = 0; second < 6; ++second) {
        bombs += BombsDropped(arena, Seconds(1));
        lowest = std::min(lowest, arena.Position().y);
        highest = std::max(highest, arena.Position().y);
    }
    EXPECT_EQ(bombs, 0);
    EXPECT_GT(lowest, 2.5f);
    EXPECT_LT(highest, 7);
    EXPECT_GT(arena.Position().x, 24) << "it flew on";
    EXPECT_EQ(arena.FirstError(), "");
}

TEST(BombBird, OverTheDinosaurItBombsAboutOnceASecondAndTheBombsHurtAndLeaveEggSplats) {
    BombBirdArena arena("bombbird.yaml");
    arena.enemy().speed = 0; // it hovers, flapping up and down
    int before = arena.health();
    arena.game.PlacePlayer({arena.Position().x + 0.5f, 1});
    int bombs = BombsDropped(arena, Seconds(3.5f));
    EXPECT_GE(bombs, 3);
    EXPECT_LE(bombs, 4) << "faster than its attack clip";
    EXPECT_LT(arena.health(), before) << "no bomb hurt the dinosaur";
    EXPECT_FALSE(arena.game.world.FindAllByType<Trap_EggSplat>(true).empty()) << "no egg splat";
    EXPECT_EQ(arena.FirstError(), "");
}

TEST(BombBird, AStompBeatsIt) {
    BombBirdArena arena("bombbird.yaml");
    arena.enemy().speed = 0;
    arena.Stomp(1.5f);
    ASSERT_GE(arena.game.StepUntil([&] { return !arena.Alive(); }, 40), 0);
    EXPECT_NE(arena.game.world.FindByPath("ThrownFruit"), nullptr);
}

TEST(BombBird, StopsBombingWhenTheDinosaurUnderItIsLostAndBombsTheOneThatComesBack) {
    BombBirdArena arena("bombbird.yaml");
    arena.enemy().speed = 0;
    arena.game.PlacePlayer({arena.Position().x + 0.5f, 1});
    ASSERT_GE(BombsDropped(arena, Seconds(1.2f)), 1);
    arena.LoseAndRespawnPlayer();   // back at the start, far from it
    arena.game.Step(Seconds(1.5f)); // a bomb asked for before the loss may still fall
    EXPECT_EQ(BombsDropped(arena, Seconds(2)), 0);
    arena.game.PlacePlayer({arena.Position().x + 0.5f, 1});
    EXPECT_GE(BombsDropped(arena, Seconds(2)), 1);
    EXPECT_EQ(arena.FirstError(), "");
}

} // namespace
} // namespace ff::test
