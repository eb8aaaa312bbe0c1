// Data that once brought the game down while it was read (found by fuzzing the loader, kept in
// tests/fuzz/found/loader): read as a scene and as a template, each is now a reported fault at worst,
// and the world plays on.
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "support/baked_assets.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

const std::filesystem::path Found = std::filesystem::path(FF_TEST_SCENES_DIR) / "../fuzz/found/loader";

TEST(LoaderFound, EachCaseIsReadAsASceneAndATemplateWithoutEndingTheGame) {
    int cases = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Found)) {
        SCOPED_TRACE(entry.path().filename().string());
        auto text = ReadFile(entry.path());
        ASSERT_TRUE(text);
        LogCapture logs;
        GameWorld game(1, {{"found.yaml", *text}});
        auto scenes = game.world.SceneList();
        scenes.push_back({"Found", "found.yaml"});
        game.world.SetSceneList(std::move(scenes));
        game.world.LoadScene("Found");
        game.Step(3);
        game.world.Instantiate("found.yaml", {0, 0});
        game.Step(3);
        for (const std::string& error : logs.errors)
            EXPECT_NE(error.find("found.yaml"), std::string::npos) << error;
        ++cases;
    }
    EXPECT_GE(cases, 1);
}

} // namespace
} // namespace ff::test
