#include "engine/base/store.h"
#include "platform/app.h"

#include <SDL2/SDL.h>
#include <filesystem>
#include <gtest/gtest.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace ff;

namespace {

/// The off-screen GL driver keeps a few allocations past its unloading; see app_test.cpp.
struct GlDriverLeaksIgnored {
#if defined(__SANITIZE_ADDRESS__)
    GlDriverLeaksIgnored() { __lsan_disable(); }
    ~GlDriverLeaksIgnored() { __lsan_enable(); }
#endif
};

std::filesystem::path Scratch(const char* name) {
    auto folder =
        std::filesystem::temp_directory_path() / ("fernfoot-app-records-" + std::to_string(getpid())) / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder / "records";
}

App::Options Hidden(const std::filesystem::path& records) {
    App::Options options;
    options.hidden = true;
    options.silent = true;
    options.storeFile = records.string();
    return options;
}

void Push(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

// Records written without a save of their own (a best time, an unlock) reach the disk when the game quits or
// goes to the background, instead of being lost with the process.
TEST(AppRecords, PendingWritesAreSavedAtQuitAndOnGoingToTheBackground) {
    [[maybe_unused]] GlDriverLeaksIgnored ignored;
    auto quitting = Scratch("quit");
    {
        App app(Hidden(quitting));
        ASSERT_EQ(app.Error(), "");
        app.GetStore().SetFloat("Level3BestTime", 41.5f);
        Push(SDL_QUIT);
        EXPECT_EQ(app.Run(), 0);
    }
    EXPECT_FLOAT_EQ(Store(quitting).GetFloat("Level3BestTime", 999), 41.5f);

    auto background = Scratch("background");
    App app(Hidden(background));
    ASSERT_EQ(app.Error(), "");
    app.GetStore().SetInt("Level2Unlocked", 1);
    Push(SDL_APP_WILLENTERBACKGROUND);
    app.PumpEvents();
    EXPECT_FALSE(app.GetStore().HasPendingWrites());
    EXPECT_EQ(Store(background).GetInt("Level2Unlocked", 0), 1);
    std::filesystem::remove_all(quitting.parent_path().parent_path());
}

} // namespace
