/*
 * Checks how volume falls with distance on a player without a world: distance 12 gives 1 - 7/15,
 * about 0.53.
 */
#include "game/core/SoundEffectPlayer.h"

#include <gtest/gtest.h>

TEST(SoundEffectPlayer, VolumeFadesStraightFromFullAtFiveToSilentAtTwenty) {
    ff::SoundEffectPlayer player;
    struct Case {
        float distance, volume;
    };
    for (Case c : {Case{3, 1}, Case{5, 1}, Case{12, 1 - 7.0f / 15}, Case{20, 0}, Case{25, 0}})
        EXPECT_NEAR(player.VolumeAt(c.distance), c.volume, 1e-5f) << "at " << c.distance;
}
