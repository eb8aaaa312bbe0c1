// The skin panel on its own test scene, by pointer: browsing, buying with the fruit bank, wearing a skin and
// starting the chosen level, with the store as the game keeps it.
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/core/PlayerManager.h"
#include "game/ui/SkinSelection_UI.h"
#include "support/game_world.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

const std::string Panel = "Canvas/Holder/SkinPanel";

struct SkinPanel : ::testing::Test {
    GameWorld game;
    void Open() {
        game.Load("skin-panel.yaml");
        game.Step();
    }
    SkinSelection_UI& panel() { return *game.world.FindByPath(Panel)->Get<SkinSelection_UI>(); }
    Object& At(const std::string& path) {
        Object* found = game.world.FindByPath(Panel + "/" + path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    void Tap(const std::string& path) {
        Vec2 at = game.world.FindSystem<UiSystem>()->Box(At(path))->Placed().Centre();
        auto* router = game.world.FindSystem<PointerRouter>();
        router->Queue(0, PointerPhase::Down, at);
        router->Queue(0, PointerPhase::Up, at);
        game.Step();
    }
    bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }
    std::string TextOf(const std::string& path) { return At(path).Get<Text>()->text; }
    int Bank() { return game.store.GetInt("TotalFruitsCollected", 0); }
    int Chosen() { return PlayerManager::instance()->choosenSkinId; }
};

TEST_F(SkinPanel, BrowsingWrapsAroundAndShowsOneSkinWithItsStats) {
    Open();
    EXPECT_EQ(panel().skin_Id, 0);
    EXPECT_TRUE(Shown("Stage/Previews/Balanced"));
    EXPECT_TRUE(Shown("Card/Select"));
    EXPECT_FALSE(Shown("Card/Buy"));
    Tap("Stage/Previous");
    EXPECT_EQ(panel().skin_Id, 3);
    EXPECT_TRUE(Shown("Stage/Previews/Bruiser"));
    EXPECT_FALSE(Shown("Stage/Previews/Balanced"));
    EXPECT_EQ(TextOf("Card/Name"), "Bruiser");
    EXPECT_EQ(TextOf("Card/Buy/Price"), "250");
    Tap("Stage/Next");
    EXPECT_EQ(panel().skin_Id, 0);
}

// The bars show the dinosaur's own values: the panel's rows must be the player template's.
TEST_F(SkinPanel, ItsStatsAreTheDinosaurs) {
    game.Load("flat.yaml");
    game.WaitUntilReady();
    auto rows = game.PlayerComponent().Skins();
    Open();
    for (int skin = 0; skin < 4; ++skin) {
        SCOPED_TRACE(skin);
        EXPECT_EQ(TextOf("Card/Name"), rows[skin].layerName);
        Tap("Stage/Next");
    }
}

TEST_F(SkinPanel, ASkinIsBoughtOnceWithTheBankAndThenWorn) {
    game.store.SetInt("TotalFruitsCollected", 150);
    Open();
    EXPECT_EQ(TextOf("Bank/Count"), "150");
    Tap("Stage/Next"); // swift, 150
    EXPECT_TRUE(Shown("Card/Buy"));
    EXPECT_FALSE(At("Play").Get<Button>()->IsInteractable());
    Tap("Card/Buy");
    Tap("Card/Buy"); // a second tap lands on the select button that took its place, and spends nothing
    EXPECT_EQ(Bank(), 0);
    EXPECT_EQ(TextOf("Bank/Count"), "0");
    EXPECT_EQ(game.store.GetInt("SkinPurchased1", 0), 1);
    EXPECT_EQ(game.store.GetInt("SelectedSkin", 0), 1);
    EXPECT_TRUE(Shown("Card/Select"));
    EXPECT_FALSE(Shown("Card/Buy"));
    Tap("Card/Select");
    EXPECT_EQ(Chosen(), 1);

    // Too little for the glider: nothing changes.
    Tap("Stage/Next");
    Tap("Card/Buy");
    EXPECT_EQ(game.store.GetInt("SkinPurchased2", 0), 0);
    EXPECT_EQ(Bank(), 0);
}

TEST_F(SkinPanel, ASkinNotOwnedCanNeitherBeWornNorPlayed) {
    Open();
    panel().SetLevelToPlay(1);
    Tap("Stage/Next");
    panel().Select();
    panel().ConfirmSkinSelection();
    game.Step();
    EXPECT_EQ(Chosen(), 0);
    EXPECT_EQ(game.world.SceneName(), "skin-panel.yaml");
}

TEST_F(SkinPanel, PlayWearsTheSkinAndLoadsTheChosenLevelOnlyWhenOneIsChosen) {
    game.store.SetInt("SkinPurchased3", 1);
    game.store.SetInt("SelectedSkin", 3);
    Open();
    EXPECT_EQ(panel().skin_Id, 3);
    Tap("Play"); // no level handed over: the skin is worn, nothing loads
    EXPECT_EQ(Chosen(), 3);
    EXPECT_EQ(game.world.SceneName(), "skin-panel.yaml");
    panel().SetLevelToPlay(1);
    Tap("Play");
    game.Step();
    EXPECT_EQ(game.world.SceneName(), "Level 1");
}

TEST_F(SkinPanel, AStoredSkinOutOfRangeOpensOnTheFirst) {
    for (int stored : {4, -2, 99}) {
        game.store.SetInt("SelectedSkin", stored);
        Open();
        EXPECT_EQ(panel().skin_Id, 0) << stored;
        EXPECT_TRUE(Shown("Stage/Previews/Balanced"));
    }
}

} // namespace
} // namespace ff::test
