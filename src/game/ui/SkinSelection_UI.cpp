/*
 * Keeps one index, skin_Id, and redraws the whole panel from it. Browsing and buying change the
 * index or the store and then call Refresh, which rereads ownership and the bank, so the store is
 * the authority and skinPurchased only a copy. Showing a skin and wearing it are separate:
 * browsing records the skin on show, but only Select hands it to the player manager.
 * ConfirmSkinSelection goes through Select and then requests the scene that SetLevelToPlay named
 * beforehand.
 */
#include "game/ui/SkinSelection_UI.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerManager.h"

#include <fmt/format.h>

namespace ff {

namespace {
const std::string SelectedSkinKey = "SelectedSkin";
const std::string BankKey = "TotalFruitsCollected";
std::string PurchasedKey(int skin) { return fmt::format("SkinPurchased{}", skin); }

// Linear from range.x (empty) to range.y (full), which must differ. A range may run downwards: a
// glide speed of 2.75 in (4, 1.5) gives -1.25 / -2.5 = 0.5. Values outside the range are not
// limited here.
float Fill(float value, Vec2 range) { return (value - range.x) / (range.y - range.x); }
} // namespace

void SkinSelection_UI::Describe(Schema<SkinSelection_UI>& schema) {
    schema.Field("skin_Id", &SkinSelection_UI::skin_Id)
        .Field("priceForSkin", &SkinSelection_UI::priceForSkin)
        .Field("bankText", &SkinSelection_UI::bankText)
        .Field("buyButton", &SkinSelection_UI::buyButton)
        .Field("selectButton", &SkinSelection_UI::selectButton)
        .Field("anim", &SkinSelection_UI::anim)
        .Field("skinObjects", &SkinSelection_UI::skinObjects)
        .Field("skinStats", &SkinSelection_UI::skinStats)
        .Field("skinNameText", &SkinSelection_UI::skinNameText)
        .Field("speedBar", &SkinSelection_UI::speedBar)
        .Field("jumpBar", &SkinSelection_UI::jumpBar)
        .Field("glideBar", &SkinSelection_UI::glideBar)
        .Field("speedRange", &SkinSelection_UI::speedRange)
        .Field("jumpRange", &SkinSelection_UI::jumpRange)
        .Field("glideRange", &SkinSelection_UI::glideRange)
        .Field("biteBar", &SkinSelection_UI::biteBar)
        .Field("biteRange", &SkinSelection_UI::biteRange)
        .Field("playButton", &SkinSelection_UI::playButton)
        .Operation("NextSkin", &SkinSelection_UI::NextSkin)
        .Operation("PreviousSkin", &SkinSelection_UI::PreviousSkin)
        .Operation("Buy", &SkinSelection_UI::Buy)
        .Operation("Select", &SkinSelection_UI::Select)
        .Operation("ConfirmSkinSelection", &SkinSelection_UI::ConfirmSkinSelection);
}

// A stored skin that no longer exists (or never did) opens the panel on the first one.
void SkinSelection_UI::OnEnable() {
    skin_Id = GetWorld().GetStore().GetInt(SelectedSkinKey, 0);
    if (skin_Id < 0 || skin_Id >= SkinCount()) skin_Id = 0;
    Refresh();
}

// Refresh shows the button again when the panel is next enabled on an owned skin.
void SkinSelection_UI::OnDisable() {
    if (Object* button = selectButton.Get()) button->SetActive(false);
}

// Reads the copy made by the last Refresh; before the first one the list is empty and no skin
// counts as owned.
bool SkinSelection_UI::IsOwned(int skin) const {
    return skin >= 0 && skin < static_cast<int>(skinPurchased.size()) && skinPurchased[skin];
}

// The one place that brings the panel in line with skin_Id and the store; it must run after either
// changes. The select and buy buttons are shown in turn, by ownership.
void SkinSelection_UI::Refresh() {
    Store& store = GetWorld().GetStore();
    skinPurchased.assign(skinObjects.size(), false);
    for (size_t i = 0; i < skinPurchased.size(); ++i)
        skinPurchased[i] = i == 0 || store.GetInt(PurchasedKey(static_cast<int>(i)), 0) == 1;
    if (Text* bank = bankText.Get()) bank->SetText(std::to_string(store.GetInt(BankKey, 0)));
    bool owned = IsOwned(skin_Id);
    if (Object* button = selectButton.Get()) button->SetActive(owned);
    if (Object* button = buyButton.Get()) {
        button->SetActive(!owned);
        Text* price = button->GetInChildren<Text>(true);
        // A skin without a price entry leaves the label's text as it was.
        if (!owned && price && skin_Id < static_cast<int>(priceForSkin.size()))
            price->SetText(std::to_string(priceForSkin[skin_Id]));
    }
    if (Button* play = playButton.Get()) play->SetInteractable(owned);
    if (Animator* animator = anim.Get()) animator->SetInt("skinId", skin_Id);
    for (int i = 0; i < SkinCount(); ++i)
        if (Object* preview = skinObjects[i].Get()) preview->SetActive(i == skin_Id);
    ShowStats();
}

void SkinSelection_UI::ShowStats() {
    // A skin without a row of stats leaves the name and bars of the previous one standing.
    if (skin_Id >= static_cast<int>(skinStats.size())) return;
    const Player::LayerStats& stats = skinStats[skin_Id];
    if (Text* name = skinNameText.Get()) name->SetText(stats.layerName);
    if (Image* bar = speedBar.Get()) bar->SetFillAmount(Fill(stats.moveSpeed, speedRange));
    if (Image* bar = jumpBar.Get()) bar->SetFillAmount(Fill(stats.jumpForce, jumpRange));
    if (Image* bar = glideBar.Get()) bar->SetFillAmount(Fill(stats.glideSpeed, glideRange));
    if (Image* bar = biteBar.Get())
        bar->SetFillAmount(Fill(static_cast<float>(stats.crunchAttackValue), biteRange));
}

void SkinSelection_UI::Play(int sound) const {
    if (AudioManager* audio = AudioManager::instance().Get()) audio->PlaySFX(sound);
}

void SkinSelection_UI::NextSkin() {
    // Also keeps the modulo below from dividing by zero.
    if (SkinCount() == 0) return;
    Play(Sfx::Confirm);
    // Wraps round: with 5 skins, 4 leads to 5 % 5 = 0.
    skin_Id = (skin_Id + 1) % SkinCount();
    // Recorded whether owned or not, so that OnEnable reopens the panel on this skin.
    GetWorld().GetStore().SetInt(SelectedSkinKey, skin_Id);
    Refresh();
}

void SkinSelection_UI::PreviousSkin() {
    if (SkinCount() == 0) return;
    Play(Sfx::Confirm);
    // Wraps the other way: with 5 skins, 0 leads to 4.
    skin_Id = skin_Id - 1 < 0 ? SkinCount() - 1 : skin_Id - 1;
    GetWorld().GetStore().SetInt(SelectedSkinKey, skin_Id);
    Refresh();
}

// More than a question: on success the price is already taken and the purchase saved. It does not
// check ownership, so a second call would pay again; Buy guards against that. A bank equal to the
// price is enough, and 120 against a price of 100 leaves 20.
bool SkinSelection_UI::EnoughMoney() {
    Store& store = GetWorld().GetStore();
    int bank = store.GetInt(BankKey, 0);
    // No price means not for sale: it fails without the refusal sound.
    if (skin_Id < 0 || skin_Id >= static_cast<int>(priceForSkin.size())) return false;
    int price = priceForSkin[skin_Id];
    if (bank < price) {
        Play(Sfx::Refusal);
        return false;
    }
    store.SetInt(BankKey, bank - price);
    store.SetInt(PurchasedKey(skin_Id), 1);
    store.Save();
    Play(Sfx::Confirm);
    return true;
}

void SkinSelection_UI::Buy() {
    if (IsOwned(skin_Id)) return; // a second tap before the panel changed must not pay again
    if (!EnoughMoney()) {
        log::Info("NotEnoughMoney");
        return;
    }
    Store& store = GetWorld().GetStore();
    store.SetInt(PurchasedKey(skin_Id), 1);
    store.SetInt(SelectedSkinKey, skin_Id);
    store.Save();
    // Updates skinPurchased, on which the ownership check at the top relies for the next tap.
    Refresh();
}

// Only an owned skin can be worn: a skin on show that is not owned leaves the choice as it was.
void SkinSelection_UI::Select() {
    if (!IsOwned(skin_Id)) {
        log::Warning("Skin {} is not owned and cannot be selected.", skin_Id);
        return;
    }
    if (PlayerManager* manager = PlayerManager::instance().Get()) manager->choosenSkinId = skin_Id;
    Store& store = GetWorld().GetStore();
    store.SetInt(SelectedSkinKey, skin_Id);
    store.Save();
}

void SkinSelection_UI::ConfirmSkinSelection() {
    if (!IsOwned(skin_Id)) {
        Play(Sfx::Refusal);
        log::Warning("Skin {} is not owned and cannot be played.", skin_Id);
        return;
    }
    // Comes before the level check, so the skin is chosen and saved even if the level turns out
    // invalid.
    Select();
    int count = static_cast<int>(GetWorld().SceneList().size());
    // Catches the -1 that stands for no level chosen, as well as positions past the end of the
    // scene list.
    if (levelToPlay < 0 || levelToPlay >= count) {
        log::Error("Invalid level index!");
        return;
    }
    GetWorld().RequestScene(levelToPlay);
}

// Changes only the reference: the new button gets its state at the next Refresh, and the old one
// keeps the state it had.
void SkinSelection_UI::SwitchSelectButton(Object& newButton) { selectButton = Ref<Object>(&newButton); }

} // namespace ff
