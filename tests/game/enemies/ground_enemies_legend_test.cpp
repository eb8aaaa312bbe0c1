// The shooters, the small rex, the radish and the ghost as a level places them: each by a digit of the
// level's legend with only its tuning given.
#include "game/enemies/Enemy.h"
#include "game/enemies/Enemy_FireThrower.h"
#include "game/enemies/Enemy_MiniRex.h"
#include "game/enemies/Enemy_Plant.h"
#include "game/enemies/Enemy_PlantShooter.h"
#include "game/enemies/Enemy_Radish.h"
#include "game/enemies/Enemy_Trunk.h"
#include "game/enemies/GhostAreaBounds.h"
#include "game/enemies/Trap_ArrowLauncherDown.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

template <typename Kind> Object* PlacedOnce(const GameWorld& game) {
    auto all = game.world.FindAllByType<Kind>();
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? nullptr : &all.front()->GetObject();
}

TEST(GroundEnemiesByLegend, EachStandsAtItsDigitWithItsTuningAndGoesAboutItsWork) {
    LogCapture logs;
    GameWorld game;
    game.Load("ground-enemies-legend.yaml");
    game.Step();
    struct Placed {
        const char* what;
        Object* object;
        float x; // the middle of its cell
    };
    const Placed placed[] = {
        {"plant", PlacedOnce<Enemy_Plant>(game), 16.5f},
        {"plant shooter", PlacedOnce<Enemy_PlantShooter>(game), 25.5f},
        {"fire thrower", PlacedOnce<Enemy_FireThrower>(game), 35.5f},
        {"trunk", PlacedOnce<Enemy_Trunk>(game), 44.5f},
        {"arrow launcher", PlacedOnce<Trap_ArrowLauncherDown>(game), 15.5f},
        {"small rex", PlacedOnce<Enemy_MiniRex>(game), 54.5f},
        {"radish", PlacedOnce<Enemy_Radish>(game), 62.5f},
        {"ghost's haunt", PlacedOnce<GhostAreaBounds>(game), 71.5f},
    };
    for (const Placed& each : placed) {
        SCOPED_TRACE(each.what);
        ASSERT_NE(each.object, nullptr);
        EXPECT_NEAR(each.object->Position().x, each.x, 0.6f);
    }
    EXPECT_TRUE(placed[0].object->Mirrored()) << "the plant's tuning turns it to the right";

    // Left to themselves for ten seconds, the walkers keep to the ground between the walls and nothing fails.
    game.Step(10 * 60);
    for (const Placed& each : placed) {
        SCOPED_TRACE(each.what);
        Vec2 at = each.object->Position();
        EXPECT_GT(at.x, -9);
        EXPECT_LT(at.x, 79);
        EXPECT_GT(at.y, -0.2f) << "it sank into the ground";
        EXPECT_LE(at.y, 9.01f) << "it went through the ceiling"; // the launcher hangs from it
    }
    EXPECT_TRUE(logs.errors.empty()) << logs.errors.front();
}

} // namespace
} // namespace ff::test
