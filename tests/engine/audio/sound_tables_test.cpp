/*
 * Checks the baked sound tables against the clip index and against the numbers used by the game's
 * code. One test walks every entry that has a clip and compares it with the index; the other makes
 * sure that the fixed positions are filled and loop where they should.
 */
#include "engine/audio/clip_index.h"
#include "support/baked_assets.h"

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

namespace ff {
namespace {

// Indices the game's code plays by number; each must have a sound.
constexpr int PlayedByCode[] = {0,  1,  2,  3,  4,  5,   6,   7,   9,   10,  11,  12, 13, 14,
                                15, 16, 17, 36, 38, 39,  40,  41,  42,  43,  45,  58, 61, 62,
                                63, 64, 65, 66, 67, 68,  70,  71,  72,  73,  74,  75, 77, 83,
                                87, 91, 94, 98, 99, 118, 122, 123, 124, 129, 140, 147};
// Each of these is also in PlayedByCode, so its clip is checked as well.
constexpr int LoopingEffects[] = {9, 10, 14, 15, 16, 17, 39, 91};
// One more than the highest index above, 147.
constexpr std::size_t EffectCount = 148;
constexpr std::size_t MusicCount = 31; // the menu and thirty levels

YAML::Node LoadTable(const char* path) { return YAML::Load(*test::ReadFile(test::BakedAssetsDir() / path)); }

TEST(SoundTables, EveryEntryNamesABakedClipInItsGroup) {
    ClipIndex clips = ClipIndex::Load(test::BakedAssetReader());
    struct Table {
        const char* path;
        std::size_t minimum;
        const char* group;
        bool streams;
    };
    // The counts are lower limits, so a table may grow. Effects must not be streamed and music
    // must be.
    for (const Table& table : {Table{"audio/effects.yaml", EffectCount, "SFX", false},
                               Table{"audio/music.yaml", MusicCount, "Music", true}}) {
        SCOPED_TRACE(table.path);
        YAML::Node entries = LoadTable(table.path);
        ASSERT_GE(entries.size(), table.minimum);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Gaps are allowed here, because an entry's position is its number. A gap at a number
            // the code needs is caught by the next test.
            if (!entries[i]["clip"]) continue;
            std::string clip = entries[i]["clip"].as<std::string>();
            SCOPED_TRACE(i);
            const ClipInfo* info = clips.Find(clip);
            // Fatal, because the next line reads through the pointer.
            ASSERT_NE(info, nullptr) << clip;
            EXPECT_EQ(info->stream, table.streams);
            EXPECT_EQ(entries[i]["group"].as<std::string>(), table.group);
        }
    }
}

TEST(SoundTables, TheFixedEffectsAreAllThere) {
    YAML::Node effects = LoadTable("audio/effects.yaml");
    for (int index : PlayedByCode) EXPECT_TRUE(effects[index]["clip"]) << "effect " << index;
    // A missing 'loop' makes as<bool>() throw, which gtest reports as a failure.
    for (int index : LoopingEffects) EXPECT_TRUE(effects[index]["loop"].as<bool>()) << "effect " << index;
    YAML::Node music = LoadTable("audio/music.yaml");
    for (std::size_t i = 0; i < MusicCount; ++i) {
        EXPECT_TRUE(music[i]["clip"]) << "track " << i;
        EXPECT_TRUE(music[i]["loop"].as<bool>()) << "track " << i;
    }
}

} // namespace
} // namespace ff
