// The interface toolkit over a small scene: layout on screens of every shape, what a pointer hits, where
// presses, releases and drags go, sliders, scroll views and text.
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "support/game_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

using ::testing::ElementsAre;

class InterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Load("interface.yaml");
        game.Step();
    }
    Object& At(const std::string& path) {
        Object* found = game.world.FindByPath(path.substr(1)); // paths from the scene root
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    Rect Placed(const std::string& path) { return ui().Box(At(path))->Placed(); }
    Vec2 Centre(const std::string& path) { return Placed(path).Centre(); }
    UiSystem& ui() { return *game.world.FindSystem<UiSystem>(); }
    PointerRouter& router() { return *game.world.FindSystem<PointerRouter>(); }
    Slider& volume() { return *At("/Canvas/Panel/Volume").Get<Slider>(); }

    GameWorld game;
};

TEST_F(InterfaceTest, LaysOutOnEveryScreenShapeClearOfTheCorners) {
    struct Screen {
        Vec2 pixels;
        Vec2 layout; // canvas units
    };
    const Screen screens[] = {{{1280, 720}, {1920, 1080}},
                              {{2340, 1080}, {2340, 1080}},
                              {{1024, 768}, {1440, 1080}},
                              {{3440, 1440}, {2580, 1080}},
                              {{1080, 1920}, {1440, 2560}}};
    const Vec2 margin = At("/Canvas").Get<Canvas>()->safeMargin;
    for (auto& screen : screens) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.pixels.x, screen.pixels.y));
        ui().SetScreen(screen.pixels);
        EXPECT_NEAR(ui().LayoutSize().x, screen.layout.x, 0.5f);
        EXPECT_NEAR(ui().LayoutSize().y, screen.layout.y, 0.5f);
        Vec2 size = ui().LayoutSize();
        // The top-right element hugs its corner, but no closer than the margin, and never beyond 21:9.
        Rect corner = Placed("/Canvas/Corner");
        float widest = std::min(size.x, size.y * UiSystem::WidestAspect);
        EXPECT_NEAR(corner.max.x, (size.x + widest) / 2 - margin.x, 0.01f);
        EXPECT_NEAR(corner.max.y, size.y - margin.y, 0.01f);
        // The centred panel is whole on screen, and the backdrop covers all of it, margins included.
        Rect panel = Placed("/Canvas/Panel");
        EXPECT_GE(panel.min.x, 0);
        EXPECT_LE(panel.max.x, size.x);
        EXPECT_GE(panel.min.y, 0);
        EXPECT_LE(panel.max.y, size.y);
        Rect backdrop = Placed("/Canvas/Backdrop");
        EXPECT_EQ(backdrop.min, Vec2(0, 0));
        EXPECT_EQ(backdrop.max, size);
        // So does a full-screen veil deeper in, also while its panel slides by.
        for (Vec2 slid : {Vec2(0, 0), Vec2(300, -1000)}) {
            At("/Canvas/Panel").Get<UiRect>()->anchoredPosition = slid;
            Rect veil = Placed("/Canvas/Panel/Veil");
            EXPECT_NEAR(veil.min.x, 0, 0.01f);
            EXPECT_NEAR(veil.min.y, 0, 0.01f);
            EXPECT_NEAR(veil.max.x, size.x, 0.01f);
            EXPECT_NEAR(veil.max.y, size.y, 0.01f);
        }
        At("/Canvas/Panel").Get<UiRect>()->anchoredPosition = {0, 0};
        // Screen pixels and canvas units turn into each other.
        Vec2 pixel = ui().LayoutToScreen(Centre("/Canvas/Panel/Play"));
        EXPECT_NEAR(Distance(ui().ScreenToLayout(pixel), Centre("/Canvas/Panel/Play")), 0, 0.01f);
    }
}

TEST_F(InterfaceTest, RaycastListsFrontToBackAndSkipsHiddenAndPassThrough) {
    Vec2 play = Centre("/Canvas/Panel/Play");
    // The label draws over the button but takes no pointers; the backdrop neither.
    EXPECT_THAT(ui().Raycast(play), ElementsAre(&At("/Canvas/Panel/Play"), &At("/Canvas/Panel")));
    At("/Canvas/Panel/Play").SetLocalScale({0, 0});
    EXPECT_THAT(ui().Raycast(play), ElementsAre(&At("/Canvas/Panel")));
    At("/Canvas/Panel/Play").SetLocalScale({1, 1});
    At("/Canvas/Panel").Get<CanvasGroup>()->blocksPointers = false;
    EXPECT_TRUE(ui().Raycast(play).empty());
    // A scaled parent scales its children's places and their targets.
    At("/Canvas/Panel").Get<CanvasGroup>()->blocksPointers = true;
    At("/Canvas/Panel").SetLocalScale({0.5f, 0.5f});
    Rect shrunk = Placed("/Canvas/Panel/Play");
    EXPECT_NEAR(shrunk.Size().x, 210, 0.01f);
    EXPECT_THAT(ui().Raycast(shrunk.Centre()).front(), &At("/Canvas/Panel/Play"));
}

TEST_F(InterfaceTest, AButtonClicksOnlyWhenLetGoOverItAndCallsItsOperation) {
    std::vector<float> heard;
    volume().valueChanged.push_back([&](float v) { heard.push_back(v); });
    Object& play = At("/Canvas/Panel/Play");
    Vec2 centre = Centre("/Canvas/Panel/Play");
    // Pressed, dragged off and let go elsewhere: the button hears its release and stays unclicked.
    // Its label is tinted with its picture.
    Text& label = *At("/Canvas/Panel/Play/Label").Get<Text>();
    router().Down(3, centre);
    EXPECT_EQ(play.Get<Image>()->tint, play.Get<Button>()->pressedTint);
    EXPECT_EQ(label.tint, play.Get<Button>()->pressedTint);
    router().Move(3, {50, 50});
    router().Up(3, {50, 50});
    EXPECT_EQ(play.Get<Image>()->tint, (Colour{1, 1, 1, 1}));
    EXPECT_EQ(label.tint, (Colour{1, 1, 1, 1}));
    EXPECT_TRUE(heard.empty());
    // Inside the hit margin, beyond the picture, a tap clicks and the bound operation runs with its argument.
    Vec2 edge{Placed("/Canvas/Panel/Play").max.x + 15, centre.y};
    router().Queue(PointerRouter::MousePointer, PointerPhase::Down, edge);
    router().Queue(PointerRouter::MousePointer, PointerPhase::Up, edge);
    game.Step();
    EXPECT_THAT(heard, ElementsAre(0.75f));
    // Not interactable (itself or through its group), it ignores taps.
    play.Get<Button>()->SetInteractable(false);
    EXPECT_EQ(label.tint, play.Get<Button>()->disabledTint) << "a button that refuses looks it";
    router().Down(0, centre);
    router().Up(0, centre);
    play.Get<Button>()->SetInteractable(true);
    At("/Canvas/Panel").Get<CanvasGroup>()->interactable = false;
    volume().SetValue(0);
    router().Down(0, centre);
    router().Up(0, centre);
    EXPECT_THAT(heard, ElementsAre(0.75f, 0.0f));
}

TEST_F(InterfaceTest, EachFingerIsItsOwnPointerAndLosingFocusReleasesThemAll) {
    Object& play = At("/Canvas/Panel/Play");
    auto& trigger = play.Add<EventTrigger>();
    trigger.pointerDown.push_back({&At("/Canvas/Panel/Volume"), "SetValue", "1"});
    trigger.pointerUp.push_back({&At("/Canvas/Panel/Volume"), "SetValue", "0"});
    router().Down(1, Centre("/Canvas/Panel/Play"));
    router().Down(2, Centre("/Canvas/Panel/Volume") - Vec2(320, 0)); // the slider's left end
    EXPECT_EQ(router().Pressed(1), &play);
    EXPECT_EQ(volume().Value(), 0); // finger 2 set it after the trigger's down had
    router().Up(2, {0, 0});
    EXPECT_TRUE(router().IsDown(1));
    router().ReleaseAll();
    EXPECT_FALSE(router().IsDown(1));
    EXPECT_EQ(play.Get<Image>()->tint, (Colour{1, 1, 1, 1}));
    EXPECT_EQ(volume().Value(), 0); // the trigger's release ran, and nothing clicked
}

TEST_F(InterfaceTest, ASliderClampsAndAnnouncesEveryChange) {
    std::vector<float> heard;
    volume().valueChanged.push_back([&](float v) { heard.push_back(v); });
    volume().SetValue(5);
    volume().SetValue(1); // no change, no news
    volume().SetValue(-2);
    EXPECT_THAT(heard, ElementsAre(1.0f, 0.0f));
    // Dragging along it follows the pointer, clamped at the ends; the fill and knob follow the value.
    Rect bar = Placed("/Canvas/Panel/Volume");
    router().Down(0, {bar.min.x + bar.Size().x * 0.5f, bar.Centre().y});
    EXPECT_NEAR(volume().Value(), 0.5f, 1e-4f);
    router().Move(0, {bar.max.x + 400, bar.Centre().y});
    router().Up(0, {bar.max.x + 400, bar.Centre().y});
    EXPECT_EQ(volume().Value(), 1);
    EXPECT_EQ(Placed("/Canvas/Panel/Volume/Fill").max.x, bar.max.x);
    EXPECT_NEAR(Centre("/Canvas/Panel/Volume/Knob").x, bar.max.x, 0.01f);
    volume().wholeNumbers = true;
    volume().max = 10;
    volume().SetValue(3.4f);
    EXPECT_EQ(volume().Value(), 3);
}

TEST_F(InterfaceTest, ADragInAScrollViewScrollsAndDoesNotClick) {
    // A window 400 high onto a list 1000 high, with a button in it.
    Object& window = game.world.CreateObject("Window", &At("/Canvas"));
    window.Add<UiRect>().size = {400, 400};
    auto& scroll = window.Add<ScrollView>();
    window.Add<Image>();
    Object& list = game.world.CreateObject("List", &window);
    auto& listRect = list.Add<UiRect>();
    listRect.anchorMin = {0, 1};
    listRect.anchorMax = {1, 1};
    listRect.pivot = {0.5f, 1};
    listRect.size = {0, 1000};
    scroll.content = &listRect;
    Object& item = game.world.CreateObject("Item", &list);
    auto& itemRect = item.Add<UiRect>();
    itemRect.SetAnchors({0.5f, 1});
    itemRect.pivot = {0.5f, 1};
    itemRect.anchoredPosition = {0, -20};
    itemRect.size = {300, 150};
    int clicks = 0;
    item.Add<Image>();
    item.Add<Button>().clicked.push_back([&] { ++clicks; });
    At("/Canvas/Panel").SetActive(false);
    window.SetActive(false); // made by hand: switched on as a scene would
    window.SetActive(true);

    Vec2 at = ui().Box(item)->Placed().Centre();
    router().Down(0, at);
    router().Move(0, at + Vec2(0, 100));
    router().Up(0, at + Vec2(0, 200));
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(listRect.anchoredPosition.y, 200, 0.01f);
    // It stops where the list's bottom meets the window's, and the wheel steps it back.
    scroll.ScrollBy({0, 5000});
    EXPECT_NEAR(listRect.anchoredPosition.y, 600, 0.01f);
    router().Scroll(ui().Box(window)->Placed().Centre(), {0, 1});
    EXPECT_NEAR(listRect.anchoredPosition.y, 600 - scroll.wheelStep, 0.01f);
    // Scrolled out of the window, the item is not hit; back in, a tap clicks.
    EXPECT_TRUE(ui().Box(item)->Placed().min.y > ui().Box(window)->Placed().max.y);
    router().Down(0, ui().Box(item)->Placed().Centre());
    EXPECT_EQ(router().Pressed(0), nullptr);
    router().Up(0, ui().Box(item)->Placed().Centre());
    scroll.ScrollBy({0, -5000});
    EXPECT_NEAR(listRect.anchoredPosition.y, 0, 0.01f);
    router().Down(0, at);
    EXPECT_EQ(router().Pressed(0), &item);
    router().Up(0, at);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, TextMeasuresWrapsAndTakesColourTags) {
    const Font* font = ui().GetFont();
    ASSERT_NE(font, nullptr);
    Font::Layout word = font->Set("Fernfoot", 64, 10000, true, true);
    ASSERT_EQ(word.lines.size(), 1u);
    EXPECT_GT(word.Width(), 150);
    EXPECT_LT(word.Width(), 400);
    // Twice the size, twice the width.
    EXPECT_NEAR(font->Set("Fernfoot", 128, 10000, true, true).Width(), 2 * word.Width(), 1);
    // Tags colour letters without taking room.
    Font::Layout tagged = font->Set("Fern<color=#f0325a>foot</color>", 64, 10000, true, true);
    EXPECT_NEAR(tagged.Width(), word.Width(), 0.01f);
    EXPECT_EQ(tagged.lines[0].glyphs.back().colour, 1);
    EXPECT_EQ(tagged.colours[1].second, 0xf0325affu);
    // Wrapped at a width, at spaces; every line keeps within it; a newline always breaks.
    float width = word.Width() * 1.5f;
    Font::Layout wrapped =
        font->Set("Fernfoot runs and jumps over the ferns of the valley", 64, width, true, true);
    EXPECT_GE(wrapped.lines.size(), 4u);
    for (auto& line : wrapped.lines) EXPECT_LE(line.width, width);
    EXPECT_EQ(font->Set("one\ntwo", 64, 10000, false, false).lines.size(), 2u);
    EXPECT_EQ(font->Set("Fernfoot runs", 64, 10, false, false).lines.size(), 1u);
    // Accented letters are baked; unknown ones fall back to "?".
    EXPECT_NE(font->Find(U'é'), font->Find(U'?'));
    EXPECT_EQ(font->Find(U'\u2603'), font->Find(U'?'));
}

TEST_F(InterfaceTest, SizeAndBoldTagsShapeLettersAndEveryLetterKnowsItsPlace) {
    const Font* font = ui().GetFont();
    ASSERT_NE(font, nullptr);
    float plain = font->Set("Fernfoot", 64, 10000, true, true).Width();
    EXPECT_NEAR(font->Set("<size=200%>Fernfoot</size>", 64, 10000, true, true).Width(), 2 * plain, 1);
    EXPECT_NEAR(font->Set("<size=32>Fernfoot</size>", 64, 10000, true, true).Width(), plain / 2, 1);
    Font::Layout bold = font->Set("a<b>bc</b>d", 64, 10000, true, true);
    ASSERT_EQ(bold.lines[0].glyphs.size(), 4u);
    EXPECT_FALSE(bold.lines[0].glyphs[0].bold);
    EXPECT_TRUE(bold.lines[0].glyphs[1].bold);
    EXPECT_FALSE(bold.lines[0].glyphs[3].bold);
    // A letter's order counts what a reader sees, spaces and breaks included and tags not, so a typewriter
    // showing the first n of them never shows half a tag; a line typed out keeps its breaks from the start.
    Font::Layout typed = font->Set("ab <color=#ffffff>c</color>\nd", 64, 10000, true, true);
    ASSERT_EQ(typed.lines.size(), 2u);
    EXPECT_EQ(typed.lines[0].glyphs.back().order, 3);
    EXPECT_EQ(typed.lines[1].glyphs[0].order, 5);
    EXPECT_NE(font->Find(U'…'), font->Find(U'?')) << "dialogue punctuation is baked";
}

TEST_F(InterfaceTest, DrawsIntoTheOverlay) {
    DrawList list;
    ui().SetScreen({1920, 1080});
    ui().Fill(list);
    size_t quads = 0;
    for (auto& batch : list.overlay) quads += batch.indices.size();
    EXPECT_GT(quads, 6u * 20); // the panels, the bar and the letters of the title and the label
    EXPECT_TRUE(list.world.empty());
    // Faded out, the panel and everything on it draws nothing.
    At("/Canvas/Panel").Get<CanvasGroup>()->alpha = 0;
    DrawList faded;
    ui().Fill(faded);
    size_t left = 0;
    for (auto& batch : faded.overlay) left += batch.indices.size();
    EXPECT_EQ(left, 6u * 2); // the backdrop and the corner
}

} // namespace
} // namespace ff::test
