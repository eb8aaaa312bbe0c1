// The fliers as a level places them: each by a digit of the level's legend with only its tuning given.
#include "flier_arena.h"
#include "game/enemies/Enemy_Bat.h"
#include "game/enemies/Enemy_BlueBird.h"
#include "game/enemies/Enemy_BombBird.h"
#include "game/enemies/Enemy_DiveBird.h"
#include "game/enemies/Enemy_FlyBird.h"
#include "game/enemies/Enemy_bee.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

template <typename Kind> Vec2 PlacedAt(const GameWorld& game) {
    auto all = game.world.FindAllByType<Kind>();
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? Vec2(0, 0) : all.front()->GetObject().Position();
}

TEST(FliersByLegend, EachStandsWhereItsDigitIsAndFliesWithItsTuning) {
    LogCapture logs;
    GameWorld game;
    game.Load("fliers-legend.yaml");
    game.Step();
    // A digit puts the flier's middle at the foot of its cell (the birds have fallen for one frame).
    EXPECT_LT(Distance(PlacedAt<Enemy_BlueBird>(game), Vec2(20.5f, 3)), 0.05f);
    EXPECT_LT(Distance(PlacedAt<Enemy_BombBird>(game), Vec2(27.5f, 4)), 0.05f);
    EXPECT_LT(Distance(PlacedAt<Enemy_DiveBird>(game), Vec2(34.5f, 4)), 0.05f);
    EXPECT_LT(Distance(PlacedAt<Enemy_Bat>(game), Vec2(40.5f, 4)), 0.05f);
    EXPECT_LT(Distance(PlacedAt<Enemy_bee>(game), Vec2(44.5f, 3)), 0.05f);
    EXPECT_LT(Distance(PlacedAt<Enemy_FlyBird>(game), Vec2(48.5f, 4)), 0.05f);
    EXPECT_EQ(game.world.FindAllByType<Enemy_BombBird>().front()->FacingDirection(), -1);
    EXPECT_FLOAT_EQ(game.world.FindAllByType<Enemy_BlueBird>().front()->speed, 3);

    game.Step(Seconds(5));
    for (Enemy* enemy : game.world.FindAllByType<Enemy>()) {
        SCOPED_TRACE(enemy->GetObject().Name());
        Vec2 at = enemy->GetObject().Position();
        EXPECT_GT(at.y, 0.3f) << "it fell to the ground";
        EXPECT_LT(at.y, 8) << "it flew out through the ceiling";
    }
    EXPECT_EQ(game.world.FindAllByType<Enemy>().size(), 6u);
    EXPECT_TRUE(logs.errors.empty()) << logs.errors.front();
}

} // namespace
} // namespace ff::test
