// The light map as the GPU draws it: a point light lights what is near it, a shadow caster darkens its far
// side, and without lights the world is drawn as it is.
#include "engine/graphics/light_2d.h"
#include "engine/graphics/shadow_caster_2d.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "platform/app.h"

#include <gtest/gtest.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace ff;

namespace {

constexpr int Width = 160, Height = 90;
constexpr float HalfHeight = 5; // so a unit is 9 pixels

/// The off-screen GL driver keeps a few allocations past its unloading (see app_test.cpp).
struct GlDriverLeaksIgnored {
#if defined(__SANITIZE_ADDRESS__)
    GlDriverLeaksIgnored() { __lsan_disable(); }
    ~GlDriverLeaksIgnored() { __lsan_enable(); }
#endif
};

/// Brightness, 0..765, of the picture at a world point (the camera looks at the origin).
int Brightness(const Picture& picture, Vec2 at) {
    float scale = Height / (2 * HalfHeight);
    int x = static_cast<int>(Width / 2.0f + at.x * scale), y = static_cast<int>(Height / 2.0f - at.y * scale);
    const std::uint8_t* p = picture.At(x, y);
    return p[0] + p[1] + p[2];
}

class AppLightsTest : public ::testing::Test {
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

    Object& Place(const std::string& name, Vec2 at) {
        Object& object = app.GetWorld().CreateObject(name);
        object.SetPosition(at);
        object.SetActive(false);
        object.SetActive(true);
        return object;
    }
};

TEST_F(AppLightsTest, ACasterDarkensItsFarSideOnly) {
    ASSERT_EQ(app.Error(), "");
    app.PlaceCamera({0, 0}, HalfHeight);
    Picture unlit = app.DrawPicture(Width, Height);

    auto& light = Place("Lamp", {0, 0}).Add<Light2D>();
    light.outerRadius = 8;
    light.shadowsEnabled = true;
    Object& wall = Place("Wall", {2.5f, 0});
    wall.Add<BoxCollider>().size = {1, 3};
    wall.Add<ShadowCaster2D>();
    Picture lit = app.DrawPicture(Width, Height);

    int open = Brightness(lit, {-4, 0}), behind = Brightness(lit, {4, 0}), beside = Brightness(lit, {4, 4});
    EXPECT_LT(open, Brightness(unlit, {-4, 0})) << "halfway out the light is dimmer than full daylight";
    EXPECT_GT(open, Brightness(unlit, {-4, 0}) / 3);
    EXPECT_LT(behind, open / 8) << "the wall's shadow";
    EXPECT_GT(beside, behind * 4) << "past the shadow's edge, the light falls again";
    EXPECT_LT(Brightness(lit, {0, -4.8f}), Brightness(lit, {0, -2})) << "it fades with distance";

    // A caster switched off casts nothing; a light switched off leaves the world dark.
    wall.Get<ShadowCaster2D>()->SetEnabled(false);
    EXPECT_NEAR(Brightness(app.DrawPicture(Width, Height), {4, 0}), open, open / 10);
    light.intensity = 0;
    EXPECT_EQ(Brightness(app.DrawPicture(Width, Height), {-1, 0}), 0);

    // Without any light, the picture is what it was before the lights came.
    light.SetEnabled(false);
    Picture again = app.DrawPicture(Width, Height);
    EXPECT_EQ(Brightness(again, {-4, 0}), Brightness(unlit, {-4, 0}));
}

} // namespace
