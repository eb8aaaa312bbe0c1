// Which piece each scene of the campaign plays once it has opened.
#include "game/core/AudioManager.h"
#include "support/baked_assets.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <yaml-cpp/yaml.h>

namespace ff::test {
namespace {

constexpr int LastLevel = 30; // the boss fight, with a piece of its own

// The piece of each theme; a level's theme is the theme file it includes.
const std::map<std::string, std::string> PieceOfTheme = {
    {"levels/themes/fern-valley.yaml", "fern_valley"}, {"levels/themes/windy-lagoon.yaml", "lagoon"},
    {"levels/themes/glowcap-caves.yaml", "caves"},     {"levels/themes/cinder-peak.yaml", "cinder_peak"},
    {"levels/themes/vorak-keep.yaml", "keep"},
};

YAML::Node LoadBaked(const std::string& path) {
    auto text = ReadFile(BakedAssetsDir() / path);
    EXPECT_TRUE(text) << path;
    return YAML::Load(text.value_or(""));
}

std::string ExpectedPiece(int position, const std::string& file) {
    if (position == 0) return "menu_theme";
    if (position == LastLevel) return "boss";
    for (const auto& include : LoadBaked(file)["include"]) {
        auto theme = PieceOfTheme.find(include.as<std::string>());
        if (theme != PieceOfTheme.end()) return theme->second;
    }
    ADD_FAILURE() << file << " includes no theme";
    return "";
}

TEST(MusicByScene, EachSceneOfTheCampaignPlaysItsOwnTrackWithItsThemesPiece) {
    YAML::Node music = LoadBaked("audio/music.yaml");
    YAML::Node scenes = LoadBaked("campaign.yaml")["scenes"];
    ASSERT_GE(scenes.size(), 2u);
    for (std::size_t position = 0; position < scenes.size(); ++position) {
        std::string name = scenes[position]["name"].as<std::string>();
        SCOPED_TRACE(name);
        LogCapture logs;
        GameWorld game;
        game.Load(name);
        game.Step();
        int track = AudioManager::instance()->bgmIndex;
        // Level N by its name, so that a campaign still missing some levels is held to the same rule.
        int number = name.starts_with("Level ") ? std::stoi(name.substr(6)) : static_cast<int>(position);
        EXPECT_EQ(track, number) << "the menu plays track 0, level N track N";
        ASSERT_LT(track, static_cast<int>(music.size()));
        EXPECT_EQ(music[track]["clip"].as<std::string>(),
                  ExpectedPiece(number, scenes[position]["file"].as<std::string>()));
        EXPECT_TRUE(logs.errors.empty());
    }
}

} // namespace
} // namespace ff::test
