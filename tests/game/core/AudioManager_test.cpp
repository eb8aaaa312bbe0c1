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

// Drives AudioManager by effect index inside a loaded scene and checks the outcome from two sides:
// its own IsSFXPlaying, and the WorldAudio system's queued commands and voices. These numbers are
// positions in the effect and music tables, so reordering either table breaks the tests. Each test
// loads its own GameWorld, and the managers are fetched only after that load.
constexpr int BalancedGlide = 14; // the glide loop of the skin the player starts with
constexpr int Checkpoint = 13;
constexpr int FanZone = 10, WindZone = 39, GhostArea = 91; // looping zone sounds
constexpr int MenuTrack = 0;

TEST(AudioManagerInWorld, IndicesOutsideTheEffectTablePlayNothing) {
    GameWorld game;
    game.Load("flat.yaml");
    AudioManager& audio = *AudioManager::instance();
    auto& voices = *game.world.FindSystem<WorldAudio>();
    int size = static_cast<int>(audio.GetSFXArray().size());
    // The values sit just outside and well outside both ends: -1 is one before the first effect,
    // size is one past the last.
    for (int index : {-1, -100, size, size + 5}) {
        // Empties the queue first, so the check below sees only commands from this index's three
        // calls.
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
    // Proves the loop was sounding; without it the final check would pass even if gliding never
    // made a sound.
    ASSERT_TRUE(audio.IsSFXPlaying(BalancedGlide));

    PlayerManager::instance()->KillPlayer();
    game.Step();
    EXPECT_FALSE(audio.IsSFXPlaying(BalancedGlide));
    EXPECT_TRUE(logs.errors.empty());
}

// Whatever one scene left sounding, loops included, stops as the next opens; only the new scene's piece is
// heard.
TEST(AudioManagerInWorld, ASceneChangeLeavesOnlyTheNewScenesPieceSounding) {
    LogCapture logs;
    GameWorld game;
    game.Load("Level 1");
    game.WaitUntilReady();
    AudioManager& audio = *AudioManager::instance();
    auto& voices = *game.world.FindSystem<WorldAudio>();
    for (int effect : {FanZone, WindZone, GhostArea, Checkpoint}) audio.PlaySFX(effect);
    game.Step();
    for (int effect : {FanZone, WindZone, GhostArea, Checkpoint})
        ASSERT_TRUE(audio.IsSFXPlaying(effect)) << effect;

    game.Load("MainMenu");
    game.Step();
    // A source with a negative voice has nothing to look up and is skipped.
    for (const auto& source : audio.GetSFXArray()) {
        if (source.voice >= 0) {
            EXPECT_FALSE(voices.IsPlaying(source.voice)) << source.clip;
        }
    }
    const auto& music = audio.GetBGMArray();
    // An empty music table would let the loop below pass without checking anything.
    ASSERT_GT(music.size(), size_t(MenuTrack));
    for (size_t track = 0; track < music.size(); ++track)
        EXPECT_EQ(voices.IsPlaying(music[track].voice), track == MenuTrack) << "track " << track;
    EXPECT_TRUE(logs.errors.empty());
}

} // namespace
} // namespace ff::test
