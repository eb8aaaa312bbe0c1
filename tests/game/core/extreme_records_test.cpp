// Saved records are the one input a player can edit by hand or a crash can leave odd. With a wild value of
// one kind under every key the game reads, the menu still opens every panel and levels still play.
#include "engine/scene/object.h"
#include "game/core/PlayerManager.h"
#include "game/ui/MainMenu_UI.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace ff::test {
namespace {

constexpr int Second = 60; // frames
constexpr int Levels = 30;

/// Every key of the saved records, as the game builds them.
std::vector<std::string> EveryKey() {
    // The names are written out here and not taken from the game's own key functions, so a key
    // added to the game is covered only once it is added here as well. The list comes to 594 keys:
    // 16 single ones, 17 for each of 30 levels, 7 goats, 30 pieces, 9 skins and 22 achievements.
    std::vector<std::string> keys{"GameDifficulty",
                                  "LastLevelOpen",
                                  "LastPlayedLevel",
                                  "TotalFruitsCollected",
                                  "TotalHiddenStarsCollected",
                                  "SelectedSkin",
                                  "CameraSlider",
                                  "RenderScale",
                                  "JoystickDeadZone",
                                  "MusicVolume",
                                  "SFXVolume",
                                  "DinoDroppings",
                                  "FossilFurry",
                                  "FruitMagnet",
                                  "XlGroundPound",
                                  "Achievement_AllAchievementsComplete"};
    for (int n = 1; n <= Levels; ++n) {
        for (const char* suffix :
             {"BestTime", "BestFruits", "LastFruits", "BestStars", "Stars", "TotalFruits", "Unlocked"})
            keys.push_back(fmt::format("Level{}{}", n, suffix));
        for (int s = 0; s < 10; ++s) keys.push_back(fmt::format("Level{}_HiddenStar_{}", n, s));
    }
    for (int i = 0; i < 7; ++i) keys.push_back(fmt::format("Goat{}", i));
    for (int i = 0; i < 30; ++i) keys.push_back(fmt::format("PuzzlePiece{}", i));
    // Skins count from 1 here, unlike goats and pieces, so there is no purchase key for skin 0.
    for (int i = 1; i < 10; ++i) keys.push_back(fmt::format("SkinPurchased{}", i));
    for (const char* family :
         {"Puzzle1",          "Puzzle5",          "Puzzle15",        "Puzzle30",         "Hidden1",
          "Hidden5",          "Hidden15",         "Hidden25",        "Hidden30",         "Timed5",
          "Timed15",          "Timed30",          "Timed60",         "Timed90",          "Goats1",
          "Goats4",           "Goats7",           "levelsComplete5", "levelsComplete15", "levelsComplete20",
          "levelsComplete25", "AllLevelsComplete"})
        keys.push_back(std::string("Achievement_") + family);
    return keys;
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The lambdas in the table capture nothing, which is what lets them convert to this
// plain function pointer.
struct Wild {
    const char* name;
    void (*put)(Store&, const std::string&);
};

// A value goes under every key whatever type the game expects there, so numbers meet text and
// whole numbers meet fractions.
const Wild Values[] = {
    {"LargestInt", [](Store& s, const std::string& k) { s.SetInt(k, INT_MAX); }},
    {"SmallestInt", [](Store& s, const std::string& k) { s.SetInt(k, INT_MIN); }},
    {"MinusOne", [](Store& s, const std::string& k) { s.SetInt(k, -1); }},
    {"LargestFloat", [](Store& s, const std::string& k) { s.SetFloat(k, FLT_MAX); }},
    {"MostNegativeFloat", [](Store& s, const std::string& k) { s.SetFloat(k, -FLT_MAX); }},
    {"TinyFloat",
     [](Store& s, const std::string& k) { s.SetFloat(k, std::numeric_limits<float>::denorm_min()); }},
    {"HalfAsFloat", [](Store& s, const std::string& k) { s.SetFloat(k, 0.5f); }},
    {"Text", [](Store& s, const std::string& k) { s.SetString(k, "not a number"); }},
    {"EmptyText", [](Store& s, const std::string& k) { s.SetString(k, ""); }},
};

class WildRecords : public ::testing::TestWithParam<Wild> {};

TEST_P(WildRecords, TheMenuOpensEveryPanelAndLevelsPlay) {
    LogCapture logs;
    GameWorld game;
    // The records are written before the first load, so the menu already meets them while it
    // starts.
    for (const std::string& key : EveryKey()) GetParam().put(game.store, key);

    game.Load("MainMenu");
    game.Step(Second);
    auto* menu = game.world.FindByType<MainMenu_UI>();
    // The menu is dereferenced for each panel below, so the test has to stop here if there is
    // none.
    ASSERT_NE(menu, nullptr);
    // The panels are opened by operation name, and the main menu comes last so that the walk ends
    // where it began. A name that cannot be called stops the test and is printed.
    for (const char* panel : {"FadeInLevelSelectUI", "FadeInSkinSelectionUI", "FadeInAchievmentsUI",
                              "FadeInGoatsUI", "FadeInGoalsUI", "FadeInSettingsUI", "FadeInMainMenuUI"}) {
        ASSERT_TRUE(game.world.CallOperation(*menu, panel, nullptr)) << panel;
        game.Step(2 * Second);
    }

    // These are the two ends of the range of 30 levels.
    for (const char* level : {"Level 1", "Level 30"}) {
        game.Load(level);
        game.Step(Second);
        ASSERT_NE(game.PlayerObject(), nullptr) << level << ": no dinosaur";
        // The run key stays down through both hops, so the dinosaur moves for two seconds; each
        // hop holds the jump for half a second and then releases it for as long.
        game.Key("d", true);
        for (int hop = 0; hop < 2; ++hop) {
            game.Key("space", true);
            game.Step(Second / 2);
            game.Key("space", false);
            game.Step(Second / 2);
        }
        game.Key("d", false);
        game.Step(Second);
    }
    // No value is checked for being corrected: the test asks that nothing was logged as an error
    // on the way.
    EXPECT_TRUE(logs.errors.empty()) << logs.errors.front();
}

INSTANTIATE_TEST_SUITE_P(UnderEveryKey, WildRecords, ::testing::ValuesIn(Values),
                         [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
} // namespace ff::test
