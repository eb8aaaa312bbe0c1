// The upgrades panel on its own test scene: star gates that open as the panel shows, the one-at-a-time rule
// of the switches, and the choice reaching the player of a level.
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/PlayerManager.h"
#include "game/core/StarManager.h"
#include "game/upgrades/UpgradeUnlock.h"
#include "game/upgrades/Upgrades.h"
#include "support/game_world.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

const std::string Panel = "Canvas/Holder/UpgradesPanel";
const char* Names[] = {"FruitMagnet", "XlGroundPound", "FossilFurry", "DinoDroppings"};

struct UpgradesPanel : ::testing::Test {
    GameWorld game;
    void Open() {
        game.Load("upgrades.yaml");
        game.Step(2);
    }
    Object* At(const std::string& path) { return game.world.FindByPath(Panel + "/" + path); }
    UpgradeUnlock& gates() { return *game.world.FindByPath(Panel)->Get<UpgradeUnlock>(); }
    Upgrades& toggle(int i) { return *At(std::string(Names[i]) + "/Switch")->Get<Upgrades>(); }
    bool Usable(int i) { return toggle(i).UpgradeButton()->IsInteractable(); }
    void Press(int i) {
        toggle(i).UpgradeButton()->Click();
        game.Step(2);
    }
    // Level n's best time stars and hidden stars found.
    void Earn(int level, int timeStars, int hidden) {
        game.store.SetInt("Level" + std::to_string(level) + "BestStars", timeStars);
        for (int s = 0; s < hidden; ++s) game.store.SetInt(StarManager::HiddenStarKey(level, s), 1);
    }
};

TEST_F(UpgradesPanel, GatesOpenByEveryStarWhenShownAndByTimeStarsOnAPress) {
    // 9 time stars and 3 hidden ones: 12 shown, the first gate open.
    Earn(1, 3, 1);
    Earn(2, 3, 2);
    Earn(3, 3, 0);
    Open();
    EXPECT_EQ(At("Stars/Count")->Get<Text>()->text, "12");
    EXPECT_EQ(At("FruitMagnet/Lock"), nullptr);
    EXPECT_NE(At("XlGroundPound/Lock"), nullptr);
    EXPECT_TRUE(gates().Requirements()[0].isUnlocked);
    EXPECT_FALSE(gates().Requirements()[1].isUnlocked);

    // A press on a gate still short of stars opens nothing.
    gates().TryUnlock(1);
    game.Step();
    EXPECT_NE(At("XlGroundPound/Lock"), nullptr);
    // Enough time stars earned meanwhile: the press opens it.
    for (int level = 4; level <= 9; ++level) Earn(level, 3, 0);
    gates().TryUnlock(1);
    game.Step();
    EXPECT_EQ(At("XlGroundPound/Lock"), nullptr);
    EXPECT_NE(At("FossilFurry/Lock"), nullptr);
}

TEST_F(UpgradesPanel, OneUpgradeIsOnAtATimeAndTheChoiceIsSavedAndHandedOn) {
    Open();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Usable(i)) << i;
    Press(0);
    EXPECT_EQ(game.store.GetInt("FruitMagnet", 0), 1);
    EXPECT_TRUE(PlayerManager::instance()->IsUpgradeEnabled("FruitMagnet"));
    EXPECT_TRUE(At("FruitMagnet/Switch/On")->ActiveSelf());
    EXPECT_TRUE(Usable(0));
    EXPECT_FALSE(Usable(1));
    EXPECT_FALSE(Usable(3));

    // Shown again, the saved choice alone gives the same switches.
    Open();
    EXPECT_TRUE(toggle(0).isUpgradeEnabled);
    EXPECT_TRUE(Usable(0));
    EXPECT_FALSE(Usable(2));

    // The level's dinosaur carries it.
    game.Load("flat.yaml");
    game.WaitUntilReady();
    EXPECT_TRUE(game.PlayerObject()->Find("FruitMagnet")->ActiveSelf());
    EXPECT_FALSE(game.PlayerObject()->Find("FossilFurry")->ActiveSelf());

    Open();
    Press(0);
    EXPECT_EQ(game.store.GetInt("FruitMagnet", 1), 0);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Usable(i)) << i;
}

} // namespace
} // namespace ff::test
