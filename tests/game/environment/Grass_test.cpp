// The grass patch template: a clump bends to the dinosaur's speed x 0.25 the way it runs, eases back to rest
// over 0.15 s when it has passed, and still does so for the dinosaur that comes back after a fall.
#include "engine/scene/ref.h"
#include "environment_field.h"
#include "game/core/PlayerManager.h"
#include "game/environment/GrassExternalVelocityTrigger.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

constexpr float GrassX = 8;

struct Passage {
    float bent = 0;        // the bend while the dinosaur ran through
    float speed = 0;       // its speed then
    int framesToRest = -1; // from the first frame of the ease back to rest
    float halfway = 0;     // the bend four frames into the ease back
};

/// Holds a key to run through the middle clump from `fromX`, and watches the clump.
Passage RunThrough(EnvironmentField& field, float fromX, const char* key) {
    field.game.PlacePlayer({fromX, 1});
    auto& blade = *field.Find("Grass/Blades3")->Get<GrassExternalVelocityTrigger>();
    Passage run;
    field.game.Key(key, true);
    for (int frame = 0; frame < 180 && run.framesToRest < 0; ++frame) {
        field.game.Step();
        float bend = blade.Influence();
        if (std::abs(bend) > std::abs(run.bent) + 1e-4f) {
            run.bent = bend;
            run.speed = field.game.PlayerBody().Velocity().x;
        } else if (run.bent != 0 && std::abs(bend) < std::abs(run.bent) - 1e-4f) {
            // Easing back: count the frames until it rests.
            for (int back = 1; back < 60; ++back) {
                if (back == 4) run.halfway = bend;
                if (bend == 0) {
                    run.framesToRest = back;
                    break;
                }
                field.game.Step();
                bend = blade.Influence();
            }
        }
    }
    field.game.Key(key, false);
    return run;
}

TEST(Grass, ARunBendsTheGrassToItsSpeedTheWayItRunsAndItEasesBack) {
    struct Case {
        const char* key;
        float fromX;
    };
    for (Case c : {Case{"d", GrassX - 6}, Case{"a", GrassX + 6}}) {
        SCOPED_TRACE(c.key);
        EnvironmentField field;
        Passage run = RunThrough(field, c.fromX, c.key);
        ASSERT_GT(std::abs(run.speed), 5) << "faster than the threshold";
        EXPECT_NEAR(run.bent, run.speed * 0.25f, 1e-3f) << "the sign follows the run";
        EXPECT_NEAR(run.framesToRest, 9, 1) << "0.15 s back to rest";
        EXPECT_GT(std::abs(run.halfway), 0);
        EXPECT_LT(std::abs(run.halfway), std::abs(run.bent));
    }
}

TEST(Grass, TheGrassBendsForTheDinosaurThatCameBackAfterAFall) {
    EnvironmentField field;
    Ref<Object> first = field.game.PlayerObject();
    PlayerManager::instance()->OnFalling();
    ASSERT_GE(field.game.StepUntil([&] { return field.game.PlayerObject() && !first.Get(); }, 120), 0);
    field.game.WaitUntilReady();
    Passage run = RunThrough(field, GrassX - 6, "d");
    EXPECT_NEAR(run.bent, run.speed * 0.25f, 1e-3f);
    EXPECT_GT(run.bent, 1);
}

} // namespace
} // namespace ff::test
