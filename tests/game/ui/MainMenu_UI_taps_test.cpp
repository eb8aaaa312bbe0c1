// The real menu scene under a hurried finger: taps that come two and three at a time, while panels slide in
// and out and while a level's lock breaks. Whatever lands where, a panel ends up shown and usable, every
// price is paid once, and what was bought is kept across a restart.
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/core/LevelManager.h"
#include "game/core/PlayerManager.h"
#include "game/ui/LevelButton.h"
#include "game/ui/MainMenu_UI.h"
#include "game/ui/SkinSelection_UI.h"
#include "game/upgrades/Upgrades.h"
#include "support/game_world.h"

#include <gtest/gtest.h>
#include <memory>

namespace ff::test {
namespace {

constexpr int Second = 60; // frames
// Four levels, all played on the first one's scene, so that there are locks to buy.
constexpr const char* Campaign = R"(start: MainMenu
scenes:
  - { name: MainMenu, file: levels/main-menu.yaml }
  - { name: Level 1, file: levels/first-steps.yaml, starTimes: [43, 59, 85] }
  - { name: Level 2, file: levels/first-steps.yaml, starTimes: [43, 59, 85] }
  - { name: Level 3, file: levels/first-steps.yaml, starTimes: [43, 59, 85] }
  - { name: Level 4, file: levels/first-steps.yaml, starTimes: [43, 59, 85] }
)";
constexpr int LevelTwoPrice = 35, LevelThreePrice = 25, LevelFourPrice = 30; // the list's prices
constexpr int SwiftPrice = 150;                                              // skin 1
const std::string Skins = "Canvas/Menu/Skins/Content/SkinPanel/";
const std::string Magnet = Skins + "Upgrades/UpgradesPanel/FruitMagnet/Switch";

struct HurriedMenu : ::testing::Test {
    std::unique_ptr<GameWorld> game = std::make_unique<GameWorld>(1, Files());
    static std::map<std::string, std::string> Files() { return {{"campaign.yaml", Campaign}}; }

    void Open() {
        game->Load("MainMenu");
        game->Step();
    }
    /// The game started again on the same records.
    void Restart() {
        Store kept = game->store;
        game = std::make_unique<GameWorld>(1, Files());
        game->store = kept;
        Open();
    }
    Object* Find(const std::string& path) { return game->world.FindByPath(path); }
    /// `times` taps on one frame after another where the element is now (mid-slide or mid-pop): the later
    /// ones land on whatever has taken its place.
    void Tap(const std::string& path, int times = 1) {
        Object* element = Find(path);
        ASSERT_NE(element, nullptr) << path;
        ASSERT_TRUE(element->ActiveInHierarchy()) << path << " is not on screen";
        Vec2 at = game->world.FindSystem<UiSystem>()->Box(*element)->Placed().Centre();
        for (int i = 0; i < times; ++i) TapAt(at);
    }
    void TapAt(Vec2 at) {
        auto& router = *game->world.FindSystem<PointerRouter>();
        router.Queue(0, PointerPhase::Down, at);
        router.Queue(0, PointerPhase::Up, at);
        game->Step();
    }
    /// The live card of level n (not one left over from a rebuild).
    LevelButton& Card(int n) {
        LevelButton* found = nullptr;
        for (LevelButton* button : game->world.FindAllByType<LevelButton>(true))
            if (button->levelIndex == n && button->GetObject().Parent()) found = button;
        EXPECT_NE(found, nullptr) << "level " << n;
        return *found;
    }
    /// Taps the middle of what shows of level n's card in the list's window.
    void TapCard(int n, int times = 1) {
        auto& ui = *game->world.FindSystem<UiSystem>();
        Rect card = ui.Box(Card(n).GetObject())->Placed();
        Rect window = ui.Box(*Find("Canvas/Menu/LevelList/Content/LevelList/Scroll"))->Placed();
        Rect shown{glm::max(card.min, window.min), glm::min(card.max, window.max)};
        for (int i = 0; i < times; ++i) TapAt(shown.Centre());
    }
    bool Locked(int n) { return Card(n).lockObject->ActiveSelf(); }
    int Bank() { return game->store.GetInt("TotalFruitsCollected"); }
    std::string Shown() {
        Object* panel = game->world.FindByType<MainMenu_UI>()->ShownPanel();
        return panel ? panel->Name() : "";
    }
    /// Waits for the switches to settle and checks that exactly one panel stands, home, opaque and with
    /// its back (or start) button at full size; gives its name.
    std::string Settled() {
        game->Step(3 * Second);
        Object& menu = *Find("Canvas/Menu");
        int shown = 0;
        for (Object* child : menu.Children()) shown += child->ActiveSelf();
        EXPECT_EQ(shown, 1);
        std::string name = Shown();
        Object& panel = *menu.Find(name);
        EXPECT_NEAR(panel.Get<CanvasGroup>()->alpha, 1, 1e-3) << name;
        EXPECT_NEAR(panel.Get<UiRect>()->anchoredPosition.x, 0, 1) << name;
        EXPECT_NEAR(panel.Get<UiRect>()->anchoredPosition.y, 0, 1) << name;
        Object* button = panel.Find(name == "Main" ? "Start" : "Back");
        EXPECT_TRUE(button && button->LocalScale().x == 1.0f) << name;
        return name;
    }
};

TEST_F(HurriedMenu, PanelsOpenedAndClosedMidSlideEndShownAndUsable) {
    Open();
    Tap("Canvas/Menu/Main/Start/Play", 3);
    game->Step(10); // the main panel is on its way out: a tap on settings takes over
    Tap("Canvas/Menu/Main/Boards/SettingsButton", 2);
    game->Step(Second + 40); // the settings slide in; back twice before they are home
    Tap("Canvas/Menu/Settings/Back", 2);
    EXPECT_EQ(Settled(), "Main");

    // Every road, each tapped twice and left again halfway in.
    struct Road {
        const char* button;
        const char* panel;
    };
    for (Road road : {Road{"Start/Play", "LevelList"}, Road{"Boards/SettingsButton", "Settings"},
                      Road{"Boards/AchievementsButton", "Achievements"}, Road{"Boards/GoatsButton", "Goats"},
                      Road{"Boards/GoalsButton", "Goals"}}) {
        Tap(std::string("Canvas/Menu/Main/") + road.button, 2);
        game->Step(Second + 30);
        ASSERT_EQ(Shown(), road.panel);
        Tap(std::string("Canvas/Menu/") + road.panel + "/Back", 2);
        EXPECT_EQ(Settled(), "Main") << road.button;
    }

    // A further tap does what it says.
    Tap("Canvas/Menu/Main/Start/Play");
    EXPECT_EQ(Settled(), "LevelList");
    Tap("Canvas/Menu/LevelList/GoatsButton");
    EXPECT_EQ(Settled(), "Goats");
}

TEST_F(HurriedMenu, ALevelTappedAgainAndAgainIsPaidOnceAndKeptWhenTheMenuIsLeftMidBreak) {
    game->store.SetInt("TotalFruitsCollected", 400);
    Open();
    Tap("Canvas/Menu/Main/Start/Play", 2);
    ASSERT_EQ(Settled(), "LevelList");

    TapCard(2, 3);
    EXPECT_EQ(Bank(), 400 - LevelTwoPrice);
    EXPECT_FALSE(game->store.HasPendingWrites()) << "the purchase is saved at once";
    game->Step(Second / 2); // mid-break, and again
    TapCard(2, 2);
    EXPECT_EQ(Bank(), 400 - LevelTwoPrice);
    game->StepUntil([&] { return !Locked(2); }, 3 * Second);
    game->Step();
    EXPECT_FALSE(Locked(2));
    EXPECT_EQ(Bank(), 400 - LevelTwoPrice) << "the rebuilt card is open, not charged again";

    // Level 3 bought and the list left at once, twice over, before its lock has broken.
    TapCard(3, 2);
    Tap("Canvas/Menu/LevelList/Back", 2);
    EXPECT_EQ(Settled(), "Main");
    EXPECT_EQ(Bank(), 400 - LevelTwoPrice - LevelThreePrice);
    Tap("Canvas/Menu/Main/Start/Play");
    ASSERT_EQ(Settled(), "LevelList");
    EXPECT_FALSE(Locked(3));

    // Level 4 bought, and the game ends before its lock has broken. (No road by pointer leaves the menu
    // sooner: the next panel's buttons pop in only after the list has slid out.)
    TapCard(4, 3);
    EXPECT_FALSE(game->store.HasPendingWrites()) << "the purchase is saved at once";
    Restart();
    EXPECT_EQ(Bank(), 400 - LevelTwoPrice - LevelThreePrice - LevelFourPrice);
    for (int n = 2; n <= 4; ++n) EXPECT_EQ(game->store.GetInt(LevelManager::UnlockedKey(n)), 1) << n;
    Tap("Canvas/Menu/Main/Start/Play");
    ASSERT_EQ(Settled(), "LevelList");
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(Locked(n)) << n;

    // Continue, tapped three times, starts the last level once.
    Tap("Canvas/Menu/LevelList/Back");
    ASSERT_EQ(Settled(), "Main");
    Tap("Canvas/Menu/Main/Start/Continue", 3);
    game->Step(2);
    EXPECT_EQ(game->world.SceneName(), "Level 4");
}

TEST_F(HurriedMenu, ASkinBoughtWithATripleTapIsPaidOnceAndTheUpgradeSwitchesFollowEveryTap) {
    game->store.SetInt("TotalFruitsCollected", 200);
    for (int level = 1; level <= 4; ++level) game->store.SetInt(fmt::format("Level{}BestStars", level), 3);
    Open();
    Tap("Canvas/Menu/Main/Start/Play");
    ASSERT_EQ(Settled(), "LevelList");
    TapCard(1, 2);
    ASSERT_EQ(Settled(), "Skins");

    // The buy button gives way to the select button in its place: the later taps choose the skin.
    Tap(Skins + "Stage/Next");
    Tap(Skins + "Card/Buy", 3);
    EXPECT_EQ(Bank(), 200 - SwiftPrice);
    EXPECT_FALSE(game->store.HasPendingWrites()) << "the purchase and the choice are saved at once";
    EXPECT_EQ(game->store.GetInt("SkinPurchased1"), 1);
    EXPECT_EQ(game->store.GetInt("SelectedSkin"), 1);
    EXPECT_EQ(PlayerManager::instance()->choosenSkinId, 1);
    // Too little left for the next skin: taps are refused and change nothing.
    Tap(Skins + "Stage/Next");
    Tap(Skins + "Card/Buy", 3);
    EXPECT_EQ(Bank(), 200 - SwiftPrice);
    EXPECT_EQ(game->store.GetInt("SkinPurchased2"), 0);
    Tap(Skins + "Stage/Previous");

    // The upgrades board opens over the panel; the switch flips with every tap, and the saved choice, the
    // picture and the other switches agree with it after each.
    Tap(Skins + "UpgradesButton");
    game->Step(Second);
    Upgrades& magnet = *Find(Magnet)->Get<Upgrades>();
    for (int taps : {2, 3, 1}) {
        bool was = magnet.isUpgradeEnabled;
        Tap(Magnet, taps);
        bool now = taps % 2 ? !was : was;
        EXPECT_EQ(magnet.isUpgradeEnabled, now) << taps;
        EXPECT_EQ(game->store.GetInt("FruitMagnet"), now ? 1 : 0);
        EXPECT_EQ(Find(Magnet)->Get<Animator>()->GetBool("IsEnabled"), now);
        for (Upgrades* other : game->world.FindAllByType<Upgrades>()) {
            if (other == &magnet) continue;
            EXPECT_EQ(other->UpgradeButton()->IsInteractable(), !now) << other->upgradeName;
        }
    }
    EXPECT_FALSE(magnet.isUpgradeEnabled);
    Tap(Skins + "Upgrades/Close", 1);
    game->Step(Second);

    // Back twice to the list and straight in again: the panel opens on the skin bought, owned.
    Tap("Canvas/Menu/Skins/Back", 2);
    ASSERT_EQ(Settled(), "LevelList");
    TapCard(1);
    ASSERT_EQ(Settled(), "Skins");
    EXPECT_EQ(Find(Skins.substr(0, Skins.size() - 1))->Get<SkinSelection_UI>()->skin_Id, 1);
    EXPECT_TRUE(Find(Skins + "Card/Select")->ActiveInHierarchy());

    // Play, tapped twice, starts the chosen level once, in the skin bought.
    Tap(Skins + "Play", 2);
    game->Step(2);
    EXPECT_EQ(game->world.SceneName(), "Level 1");
    EXPECT_EQ(Bank(), 200 - SwiftPrice);
    Restart();
    EXPECT_EQ(Bank(), 200 - SwiftPrice);
    EXPECT_EQ(game->store.GetInt("SkinPurchased1"), 1);
    EXPECT_EQ(game->store.GetInt("SelectedSkin"), 1);
}

} // namespace
} // namespace ff::test
