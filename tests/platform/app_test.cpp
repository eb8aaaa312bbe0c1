#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/scene/object.h"
#include "platform/app.h"

#include <SDL2/SDL.h>
#include <array>
#include <gtest/gtest.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace ff;

namespace {

std::array<int, 4> Pixel(const Picture& picture, int x, int y) {
    const std::uint8_t* p = picture.At(x, y);
    return {p[0], p[1], p[2], p[3]};
}

/// Pixels of the picture that differ from its top-left one (the clear colour, in these pictures).
int Drawn(const Picture& picture) {
    int drawn = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) drawn += Pixel(picture, x, y) != Pixel(picture, 0, 0);
    return drawn;
}

/// The off-screen GL driver keeps a few allocations past its unloading, in code we neither build nor can
/// name; while one of these lives, the leak check of a sanitized build looks away from what this thread
/// allocates.
struct GlDriverLeaksIgnored {
#if defined(__SANITIZE_ADDRESS__)
    GlDriverLeaksIgnored() { __lsan_disable(); }
    ~GlDriverLeaksIgnored() { __lsan_enable(); }
#endif
};

class AppPicturesTest : public ::testing::Test {
protected:
    static App::Options Quiet() {
        App::Options options;
        options.hidden = true;
        options.silent = true;
        options.openStartScene = false;
        return options;
    }
    GlDriverLeaksIgnored driverLeaks; // made first, gone last
    App app{Quiet()};

    /// A sprite from the baked atlases, standing at `at`.
    void PlaceSprite(Vec2 at) {
        Object& object = app.GetWorld().CreateObject("Post");
        object.SetPosition(at);
        object.SetActive(false);
        object.SetActive(true);
        object.Add<Sprite>().SetSprite("fern-valley/decor/rock");
    }
};

TEST_F(AppPicturesTest, APlacedCameraFramesThePictureUntilItIsReleased) {
    ASSERT_EQ(app.Error(), "");
    ASSERT_NE(app.GetWorld().FindSystem<SpriteAtlas>()->Find("fern-valley/decor/rock"), nullptr);
    PlaceSprite({40, 0});

    app.PlaceCamera({40, 0}, 2); // four units high, with the rock in the middle
    Picture onIt = app.DrawPicture(64, 48);
    EXPECT_EQ(onIt.width, 64);
    EXPECT_EQ(onIt.height, 48);
    EXPECT_GT(Drawn(onIt), 64 * 48 / 50);
    app.PlaceCamera({45, 0}, 2);
    EXPECT_EQ(Drawn(app.DrawPicture(64, 48)), 0);

    // Released, the camera goes back to where the scene left it: at the origin, far from the rock.
    app.ReleaseCamera();
    app.StepFrame();
    EXPECT_EQ(Drawn(app.DrawPicture(64, 48)), 0);
    app.PlaceCamera({40, 0}, 2);
    EXPECT_GT(Drawn(app.DrawPicture(64, 48)), 64 * 48 / 50);
}

} // namespace

namespace {

/// Tells the app what a desktop or a phone would: a window event, or the system's word on the background.
void Tell(App& app, Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
    app.PumpEvents();
}

} // namespace

TEST_F(AppPicturesTest, MinimizedOrSentToTheBackgroundItHoldsUntilItComesBack) {
    struct Case {
        Uint32 away;
        Uint8 awayWindow;
        Uint32 back;
        Uint8 backWindow;
    };
    for (Case c :
         {Case{SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED},
          Case{SDL_APP_WILLENTERBACKGROUND, 0, SDL_APP_DIDENTERFOREGROUND, 0}}) {
        SCOPED_TRACE(c.away);
        EXPECT_FALSE(app.InBackground());
        Tell(app, c.away, c.awayWindow);
        EXPECT_TRUE(app.InBackground());
        Tell(app, SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED); // focus alone does not bring it back
        EXPECT_TRUE(app.InBackground());
        Tell(app, c.back, c.backWindow);
        EXPECT_FALSE(app.InBackground());
    }
}
