// Sound by index in a running world.
#include "engine/audio/world_audio.h"
#include "engine/scene/object.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

constexpr int BalancedGlide = 14; // the glide loop of the skin the player starts with

TEST(AudioManagerInWorld, IndicesOutsideTheEffectTablePlayNothing) {
    GameWorld game;
    game.Load("flat.yaml");
    AudioManager& audio = *AudioManager::instance();
    auto& voices = *game.world.FindSystem<WorldAudio>();
    int size = static_cast<int>(audio.GetSFXArray().size());
    for (int index : {-1, -100, size, size + 5}) {
        voices.TakeCommands();
        audio.PlaySFX(index);
        EXPECT_EQ(audio.PlaySFXReturn(index), -1) << index;
        audio.StopSFX(index);
        EXPECT_TRUE(voices.TakeCommands().empty()) << index;
        EXPECT_FALSE(audio.IsSFXPlaying(index)) << index;
    }
}

TEST(AudioManagerInWorld, TheGlideLoopStopsWhenThePlayerIsRemovedMidGlide) {
    LogCapture logs;
    GameWorld game;
    game.Load("flat.yaml");
    game.WaitUntilReady();
    AudioManager& audio = *AudioManager::instance();
    game.Key("space", true); // jump and hold into a glide
    game.StepUntil([&] { return game.PlayerComponent().IsGliding(); }, 60);
    game.Step();
    ASSERT_TRUE(audio.IsSFXPlaying(BalancedGlide));

    PlayerManager::instance()->KillPlayer();
    game.Step();
    EXPECT_FALSE(audio.IsSFXPlaying(BalancedGlide));
    EXPECT_TRUE(logs.errors.empty());
}

} // namespace
} // namespace ff::test
