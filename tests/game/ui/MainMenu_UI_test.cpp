// The menu scene as the game opens it: switching panels by pointer (quick presses included), the difficulty,
// the settings and the records they keep across a restart, and the fade that leaves for a level.
#include "engine/audio/world_audio.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/display.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/camera/CameraManager.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/GoatManager.h"
#include "game/core/StarManager.h"
#include "game/ui/CameraSlider.h"
#include "game/ui/FadeController.h"
#include "game/ui/InGame_UI.h"
#include "game/ui/Joystick.h"
#include "game/ui/MainMenu_UI.h"
#include "game/ui/ResolutionToggle.h"
#include "game/ui/SkinSelection_UI.h"
#include "support/game_world.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace ff::test {
namespace {

// Drives the real menu scene through queued presses and checks the panel that results, the texts,
// the stored records, and the camera, display and sound they control. A press is taken up by the
// next Step and a panel switch lasts many frames, so the tests step on before they look. Restart
// copies the store into a new world, which is how they tell what was recorded from what merely
// stayed in memory. Other cases call the fades directly, open a level with the menu's settings, or
// check small calculations that need no scene.
constexpr int Finger = 0;
constexpr int Second = 60; // frames

struct Menu : ::testing::Test {
    std::unique_ptr<GameWorld> game = std::make_unique<GameWorld>();
    void SetUp() override { Open(); }
    void Open() {
        game->Load("MainMenu");
        game->Step();
    }
    /// A new world on the same records, as after quitting and starting the game again.
    void Restart() {
        // Copied out first, because the assignment below destroys the world that owns the store.
        // The copy goes in before Open, so the menu reads the old records while it loads.
        Store kept = game->store;
        game = std::make_unique<GameWorld>();
        game->store = kept;
        Open();
    }
    MainMenu_UI& menu() { return *game->world.FindByType<MainMenu_UI>(); }
    Object& At(const std::string& path) {
        Object* found = game->world.FindByPath(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    Vec2 Centre(const std::string& path) {
        return game->world.FindSystem<UiSystem>()->Box(At(path))->Placed().Centre();
    }
    void Tap(const std::string& path) {
        // Both halves of the tap are queued for one frame at the element's present place, even
        // mid-slide. The router decides what lies under that point, so the press may go to
        // something drawn over the named element.
        auto& router = *game->world.FindSystem<PointerRouter>();
        router.Queue(Finger, PointerPhase::Down, Centre(path));
        router.Queue(Finger, PointerPhase::Up, Centre(path));
        game->Step();
    }
    /// Drags a slider's handle to `fraction` of its track.
    void DragSlider(const std::string& path, float fraction) {
        Rect placed = game->world.FindSystem<UiSystem>()->Box(At(path))->Placed();
        // No move is sent: the slider takes its value from where the press lands. On a box from x
        // 100 to 300, a fraction of 0.6 presses at 220.
        Vec2 at{placed.min.x + (placed.max.x - placed.min.x) * fraction, placed.Centre().y};
        auto& router = *game->world.FindSystem<PointerRouter>();
        router.Queue(Finger, PointerPhase::Down, at);
        router.Queue(Finger, PointerPhase::Up, at);
        game->Step();
    }
    std::string Shown() {
        Object* panel = menu().ShownPanel();
        return panel ? panel->Name() : "";
    }
    Slider& SliderAt(const std::string& row) {
        return *At("Canvas/Menu/Settings/Board/" + row + "/Slider").Get<Slider>();
    }
};

TEST_F(Menu, OpensOnTheMainPanelAndEachButtonSlidesItsPanelIn) {
    EXPECT_EQ(Shown(), "Main");
    struct Road {
        const char* button;
        const char* panel;
    };
    // The order matters, since each button has to sit on the panel that the road before it opened;
    // the list leads to the goats, for example, and their Back leads to the main panel.
    for (Road road :
         {Road{"Canvas/Menu/Main/Boards/SettingsButton", "Settings"},
          Road{"Canvas/Menu/Settings/Back", "Main"}, Road{"Canvas/Menu/Main/Start/Play", "LevelList"},
          Road{"Canvas/Menu/LevelList/GoatsButton", "Goats"}, Road{"Canvas/Menu/Goats/Back", "Main"},
          Road{"Canvas/Menu/Main/Boards/GoalsButton", "Goals"}, Road{"Canvas/Menu/Goals/Back", "Main"},
          Road{"Canvas/Menu/Main/Boards/AchievementsButton", "Achievements"}}) {
        Tap(road.button);
        // Half a second is too short for a switch and 2.5 s in total is enough, so the two checks
        // bound its length.
        game->Step(Second / 2);
        EXPECT_NE(Shown(), road.panel) << "still fading out before " << road.panel;
        game->Step(2 * Second);
        EXPECT_EQ(Shown(), road.panel) << road.button;
        // Slid home and fully shown, its popped elements at full size.
        Object& panel = At(std::string("Canvas/Menu/") + road.panel);
        EXPECT_NEAR(panel.Get<UiRect>()->anchoredPosition.x, 0, 1);
        EXPECT_NEAR(panel.Get<UiRect>()->anchoredPosition.y, 0, 1);
        EXPECT_NEAR(panel.Get<CanvasGroup>()->alpha, 1, 1e-3);
        std::string popped = std::string(road.panel) == "Main" ? "/Start" : "/Back";
        EXPECT_FLOAT_EQ(At(std::string("Canvas/Menu/") + road.panel + popped).LocalScale().x, 1);
    }
}

TEST_F(Menu, QuickPressesDuringASwitchLeaveTheLastChosenPanelShownAndUsable) {
    // Presses land every few frames on whatever is under the finger, while panels slide in and out.
    Tap("Canvas/Menu/Main/Boards/SettingsButton");
    // Each press comes while the main panel is still on its way out, so it replaces the choice
    // before it: settings, then goats, then the level list, which is the one that must appear.
    game->Step(5);
    Tap("Canvas/Menu/Main/Boards/GoatsButton");
    game->Step(5);
    Tap("Canvas/Menu/Main/Start/Play");
    game->Step(70);
    EXPECT_EQ(Shown(), "LevelList");
    game->Step(10); // halfway in, back out again at once, twice
    Tap("Canvas/Menu/LevelList/Back");
    Tap("Canvas/Menu/LevelList/Back");
    game->Step(2 * Second);
    EXPECT_EQ(Shown(), "Main");
    // Exactly one panel is shown, opaque, in place and at full size: its buttons work again.
    int shown = 0;
    for (Object* child : At("Canvas/Menu").Children()) shown += child->ActiveSelf();
    EXPECT_EQ(shown, 1);
    EXPECT_NEAR(At("Canvas/Menu/Main").Get<CanvasGroup>()->alpha, 1, 1e-3);
    EXPECT_FLOAT_EQ(At("Canvas/Menu/Main/Start").LocalScale().x, 1);
    Tap("Canvas/Menu/Main/Boards/SettingsButton");
    game->Step(3 * Second);
    EXPECT_EQ(Shown(), "Settings");
}

TEST_F(Menu, TheUpgradesBoardOpensOverTheSkinPanelAndItsGatesFollowTheStarsEarned) {
    // Ten stars: nine for best times and one hidden, enough for the first gate and short of the second.
    for (int level = 1; level <= 3; ++level)
        game->store.SetInt("Level" + std::to_string(level) + "BestStars", 3);
    // Adds the tenth star: three levels at three stars make nine, and a hidden star has a record
    // of its own.
    game->store.SetInt(StarManager::HiddenStarKey(4, 0), 1);
    const std::string skins = "Canvas/Menu/Skins/Content/SkinPanel/";
    const std::string board = skins + "Upgrades/UpgradesPanel/";
    Tap("Canvas/Menu/Main/Start/Play");
    game->Step(2 * Second);
    Tap("Canvas/Menu/LevelList/Content/LevelList/Scroll/Content/LevelButton");
    game->Step(3 * Second);
    ASSERT_EQ(Shown(), "Skins");
    EXPECT_FLOAT_EQ(At(skins + "UpgradesButton").LocalScale().x, 1);
    EXPECT_FALSE(At(skins + "Upgrades").ActiveInHierarchy());

    Tap(skins + "UpgradesButton");
    ASSERT_TRUE(At(skins + "Upgrades").ActiveInHierarchy());
    EXPECT_EQ(At(board + "Stars/Count").Get<Text>()->text, "10");
    EXPECT_EQ(game->world.FindByPath(board + "FruitMagnet/Lock"), nullptr);
    // The open gate's switch turns the upgrade on; the shut one's lock takes the press instead.
    Tap(board + "FruitMagnet/Switch");
    EXPECT_EQ(game->store.GetInt("FruitMagnet", 0), 1);
    EXPECT_TRUE(At(board + "FruitMagnet/Switch/On").ActiveSelf());
    Tap(board + "XlGroundPound/Switch");
    EXPECT_EQ(game->store.GetInt("XlGroundPound", 0), 0);
    EXPECT_NE(game->world.FindByPath(board + "XlGroundPound/Lock"), nullptr);
    // While the board shows, the skin panel under it takes no presses.
    auto& panel = *At(skins.substr(0, skins.size() - 1)).Get<SkinSelection_UI>();
    int onShow = panel.skin_Id;
    Tap(skins + "Stage/Next");
    EXPECT_EQ(panel.skin_Id, onShow);

    Tap(skins + "Upgrades/Close");
    EXPECT_FALSE(At(skins + "Upgrades").ActiveInHierarchy());
    Tap(skins + "Stage/Next");
    EXPECT_NE(panel.skin_Id, onShow);
    // Opened again, the board shows the upgrade still on.
    Tap(skins + "UpgradesButton");
    EXPECT_TRUE(At(board + "FruitMagnet/Switch/On").ActiveSelf());
}

// The flag belongs to the class and outlives the scene, so opening the menu has to clear it;
// otherwise the second Open would land on the list again.
TEST_F(Menu, LeavingALevelForTheListOpensTheListAtOnceAndOnlyOnce) {
    InGame_UI::shouldShowLevelSelection() = true;
    Open();
    EXPECT_EQ(Shown(), "LevelList");
    EXPECT_FALSE(InGame_UI::shouldShowLevelSelection());
    Open();
    EXPECT_EQ(Shown(), "Main");
}

TEST_F(Menu, ChoosingADifficultyStoresItForEveryRoadIntoALevel) {
    Tap("Canvas/Menu/Main/Difficulty/Hard");
    EXPECT_EQ(GameManager::instance()->difficulty, 3);
    // The fallback of 0 differs from the expected 3, so a missing record fails; no pending writes
    // means the choice has been saved already, without leaving the menu.
    EXPECT_EQ(game->store.GetInt("GameDifficulty", 0), 3);
    EXPECT_FALSE(game->store.HasPendingWrites());
    Restart();
    EXPECT_EQ(GameManager::instance()->difficulty, 3);
}

TEST_F(Menu, SettingsTakeEffectAndAreKeptAfterARestart) {
    Tap("Canvas/Menu/Main/Boards/SettingsButton");
    game->Step(3 * Second);
    DragSlider("Canvas/Menu/Settings/Board/Music/Slider", 0.1f);
    DragSlider("Canvas/Menu/Settings/Board/DeadZone/Slider", 0.6f);
    DragSlider("Canvas/Menu/Settings/Board/Zoom/Slider", 1);
    DragSlider("Canvas/Menu/Settings/Board/Quality/Slider", 0);
    // Read back from the slider rather than taken as 0.1, so the check holds for whatever exact
    // value the press gave. At 0.1 the level would be 20 * log10(0.1) = -20 dB, well under the -10
    // checked below.
    float music = SliderAt("Music").Value();
    auto& audio = *game->world.FindSystem<WorldAudio>();
    float decibels = 0;
    ASSERT_TRUE(audio.GetParameter("MusicVolume", decibels));
    EXPECT_NEAR(decibels, 20 * std::log10(music), 0.01);
    EXPECT_LT(decibels, -10);
    // The zoom was pulled to the end of its track, 10.5, and the quality to its start, 0.3; both
    // have to act on the camera and the display at once.
    EXPECT_NEAR(game->world.FindSystem<CameraRig>()->Active()->lensSize, 10.5f, 1e-3);
    EXPECT_NEAR(game->world.FindSystem<Display>()->RenderScale(), 0.3f, 1e-3);
    EXPECT_EQ(At("Canvas/Menu/Settings/Board/Quality/Value").Get<Text>()->text, "30%");
    float deadZone = SliderAt("DeadZone").Value();
    EXPECT_GT(deadZone, 0.2f);

    Tap("Canvas/Menu/Settings/Back"); // leaving the panel keeps the volumes
    game->Step(3 * Second);
    Restart();
    // The volumes are set as the menu opens, before the panel is first shown.
    EXPECT_NEAR(SliderAt("Music").Value(), music, 1e-4);
    ASSERT_TRUE(game->world.FindSystem<WorldAudio>()->GetParameter("MusicVolume", decibels));
    EXPECT_NEAR(decibels, 20 * std::log10(music), 0.01);
    EXPECT_NEAR(game->world.FindSystem<Display>()->RenderScale(), 0.3f, 1e-3);
    Tap("Canvas/Menu/Main/Boards/SettingsButton");
    game->Step(3 * Second);
    EXPECT_NEAR(SliderAt("Zoom").Value(), 10.5f, 1e-3);
    EXPECT_NEAR(SliderAt("DeadZone").Value(), deadZone, 1e-4);

    // A level's stick starts with the stored dead zone.
    game->Load("hud.yaml");
    game->Step();
    auto* stick = game->world.FindByType<Joystick>();
    ASSERT_NE(stick, nullptr);
    EXPECT_NEAR(stick->DeadZone(), deadZone, 1e-4);
}

TEST_F(Menu, StoredValuesOutOfRangeAreHeldToWhatTheSlidersOffer) {
    struct Case {
        float renderScale, expectedScale;
        float zoom, expectedZoneZoom;
    };
    for (Case c : {Case{5, 1, 100, 10}, Case{0.01f, 0.3f, 0.2f, 10}, Case{0.6f, 0.6f, 5, 5}}) {
        game->store.SetFloat("RenderScale", c.renderScale);
        game->store.SetFloat(CameraManager::ZoomKey, c.zoom);
        // Restart carries the records just written into a new world, which also brings the menu
        // back after the level loaded by the pass before.
        Restart();
        EXPECT_NEAR(game->world.FindSystem<Display>()->RenderScale(), c.expectedScale, 1e-4) << c.renderScale;
        Tap("Canvas/Menu/Main/Boards/SettingsButton");
        game->Step(3 * Second);
        // On a phone the slider holds 6.5..10.5, and a zoom no slider could set reads as the default.
        float shown = SliderAt("Zoom").Value();
        EXPECT_GE(shown, 6.5f);
        EXPECT_LE(shown, 10.5f);
        if (c.zoom > 30 || c.zoom < 1) {
            EXPECT_FLOAT_EQ(shown, 8.5f);
        }
        game->Load("Level 1");
        game->WaitUntilReady();
        game->Step(Second);
        auto* active = game->world.FindSystem<CameraRig>()->Active();
        ASSERT_NE(active, nullptr);
        EXPECT_FLOAT_EQ(active->lensSize, c.expectedZoneZoom) << c.zoom;
    }
}

// A device's class comes from its diagonal in inches: 1080 by 2340 pixels measure about 2577
// corner to corner, which at 400 per inch makes 6.4. A density of zero gives no usable size and
// counts as no tablet. 0.625 is 62.5 percent and shows as 62, not 63.
TEST(MenuSettings, DeviceClassAndShownScale) {
    EXPECT_FALSE(CameraSlider::IsTablet(1080, 2340, 400)); // about 6.4 inches
    EXPECT_TRUE(CameraSlider::IsTablet(1600, 2560, 240));  // about 12.6 inches
    EXPECT_FALSE(CameraSlider::IsTablet(1600, 2560, 0));
    EXPECT_EQ(ResolutionToggle::Percentage(0.625f), "62%");
    EXPECT_EQ(ResolutionToggle::Percentage(0.75f), "75%");
}

TEST_F(Menu, FadeOutAndLoadFadesToOpaqueThenLoadsTheScene) {
    auto& fade = *game->world.FindByType<FadeController>();
    // Sets the length of the fade to opaque too: after 15 frames, 0.25 s, the image is about half
    // covered, and 45 frames in all leave time for the load.
    fade.fadeInDuration = 0.5f;
    fade.FadeOutAndLoad("Level 1");
    game->Step(Second / 4);
    Image& image = *fade.fadeImage.Get();
    EXPECT_TRUE(image.GetObject().ActiveSelf());
    EXPECT_GT(image.colour.a, 0.3f);
    EXPECT_LT(image.colour.a, 0.7f);
    EXPECT_EQ(game->world.SceneName(), "MainMenu");
    game->Step(Second / 2);
    EXPECT_EQ(game->world.SceneName(), "Level 1");
}

// At time scale zero a fade on game time would never end. The image is still there after 170
// frames and gone after 182, so the fade lasts about 3 s, and afterwards the group must let
// presses through to the menu.
TEST_F(Menu, FadeInRunsOnRealTimeAndLetsGoOfThePointers) {
    auto& fade = *game->world.FindByType<FadeController>();
    game->world.SetTimeScale(0);
    fade.FadeIn();
    game->Step(3 * Second - 10);
    EXPECT_TRUE(fade.fadeImage->GetObject().ActiveSelf());
    game->Step(12);
    EXPECT_FALSE(fade.fadeImage->GetObject().ActiveSelf());
    EXPECT_FALSE(fade.canvasGroup->blocksPointers);
}

TEST_F(Menu, ErasingBehindTheQuestionClearsTheRecordsAndAGoatCanBeRescuedAgain) {
    GoatManager::instance()->CollectGoats(2);
    game->store.SetInt("TotalFruitsCollected", 40);
    Tap("Canvas/Menu/Main/Corners/Erase");
    EXPECT_TRUE(At("Canvas/Confirm").ActiveSelf());
    Tap("Canvas/Confirm/Board/No");
    EXPECT_FALSE(At("Canvas/Confirm").ActiveSelf());
    EXPECT_EQ(game->store.GetInt("TotalFruitsCollected", 0), 40);

    Tap("Canvas/Menu/Main/Corners/Erase");
    Tap("Canvas/Confirm/Board/Yes");
    EXPECT_FALSE(At("Canvas/Confirm").ActiveSelf());
    EXPECT_TRUE(game->store.Values().empty());
    // The same manager is asked again without a restart, so the erase must leave nothing behind in
    // it that would stop goat 2 from being recorded anew.
    GoatManager::instance()->CollectGoats(2);
    EXPECT_EQ(game->store.GetInt(GoatManager::Key(2), 0), 1);
}

// Each volume slider turns its own group and nothing else: the music slider no effect, the effects slider no
// piece.
TEST_F(Menu, EachVolumeSliderTurnsOnlyItsOwnGroup) {
    constexpr int FanZone = 10; // a looping effect, so that it is sounding while the sliders move
    Tap("Canvas/Menu/Main/Boards/SettingsButton");
    game->Step(3 * Second);
    AudioManager& audio = *AudioManager::instance();
    audio.PlaySFX(FanZone);
    // A negative voice number marks a source without a voice, which is left out; a set also folds
    // sources that share one.
    auto voicesOf = [](const std::vector<SoundSource>& table) {
        std::set<int> voices;
        for (const auto& source : table)
            if (source.voice >= 0) voices.insert(source.voice);
        return voices;
    };
    const std::set<int> effects = voicesOf(audio.GetSFXArray()), music = voicesOf(audio.GetBGMArray());
    auto& sound = *game->world.FindSystem<WorldAudio>();
    struct Case {
        const char* row;
        const std::set<int>& turned;
        int sounding; // a voice of that group that plays now
    };
    int piece = audio.GetBGMArray()[audio.bgmIndex].voice;
    int fan = audio.GetSFXArray()[FanZone].voice;
    ASSERT_TRUE(sound.IsPlaying(piece));
    for (const Case& c : {Case{"Music", music, piece}, Case{"Effects", effects, fan}}) {
        SCOPED_TRACE(c.row);
        game->Step();
        // Empties the queue, so that gain changes made before this drag are not counted as its
        // own.
        sound.TakeCommands();
        DragSlider(std::string("Canvas/Menu/Settings/Board/") + c.row + "/Slider", 0.2f);
        bool turnedTheSoundingOne = false;
        for (const SoundCommand& command : sound.TakeCommands()) {
            if (command.kind != SoundCommand::Kind::SetGain) continue;
            EXPECT_TRUE(c.turned.count(command.voice)) << "voice " << command.voice << " is not in the group";
            turnedTheSoundingOne |= command.voice == c.sounding;
        }
        // Without this, a slider that sends no gain at all would pass, since the loop would check
        // nothing.
        EXPECT_TRUE(turnedTheSoundingOne);
    }
}

} // namespace
} // namespace ff::test
