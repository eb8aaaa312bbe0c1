#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "game/player/Player.h"

#include <string>
#include <vector>

namespace ff {

class Animator;
class Button;
class Image;
class Text;

/// The skin panel of the menu, shown once a level was chosen: browse the skins one by one, buy one with
/// fruit from the bank, wear an owned one, and play the chosen level. Skin 0 is owned from the start.
///
/// Saved records: "SelectedSkin" (the skin last shown), "SkinPurchased" + index (1 when owned) and
/// "TotalFruitsCollected" (the bank).
class SkinSelection_UI : public Component {
public:
    static void Describe(Schema<SkinSelection_UI>& schema);

    // Bound to the panel's buttons.
    void NextSkin();
    void PreviousSkin();
    void Buy();
    void Select();
    void ConfirmSkinSelection();
    void SwitchSelectButton(Object& newButton);
    /// Pays for the skin on show from the bank, if the bank holds enough.
    bool EnoughMoney();

    /// The scene position of the level to play, which the level list hands over when a level is chosen,
    /// and -1 when the list is shown again.
    void SetLevelToPlay(int scenePosition) { levelToPlay = scenePosition; }
    bool IsOwned(int skin) const;

    int skin_Id = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void ShowStats();
    void Play(int sound) const;
    int SkinCount() const { return static_cast<int>(skinObjects.size()); }

    std::vector<int> priceForSkin;
    std::vector<bool> skinPurchased; // one a preview, read from the store each time the panel refreshes
    Ref<Text> bankText;
    Ref<Object> buyButton;
    Ref<Object> selectButton;
    Ref<Animator> anim;
    std::vector<Ref<Object>> skinObjects;

    // What the panel shows of the skin on show: its name, and its running speed, jump, glide and bite as
    // bars.
    std::vector<Player::LayerStats> skinStats; // the dinosaur's own rows, in skin order
    Ref<Text> skinNameText;
    Ref<Image> speedBar, jumpBar, glideBar, biteBar;
    Vec2 speedRange{8, 12};   // units a second shown as an empty and a full bar
    Vec2 jumpRange{17, 22};   // take-off speed
    Vec2 glideRange{4, 1.5f}; // sink speed: slower sinking fills more
    Vec2 biteRange{1, 9};     // bite damage
    Ref<Button> playButton;
    int levelToPlay = -1;
};

} // namespace ff
