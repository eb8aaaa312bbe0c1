/*
 * Keeps one upgrade's on/off state in step across the store, the player manager, the animator and
 * the buttons of the other toggles. OnEnable reads the saved state and Start passes it on, so the
 * read has to come first. A press then goes through OnToggleUpgrade, which updates all of them in
 * turn.
 */
#include "game/upgrades/Upgrades.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerManager.h"

namespace ff {

namespace {} // namespace

Button* Upgrades::UpgradeButton() const { return upgradeButton.Get(); }

void Upgrades::OnEnable() {
    // A name that was never saved reads as 0, so the upgrade starts off.
    isUpgradeEnabled = GetWorld().GetStore().GetInt(upgradeName, 0) == 1;
    StartRoutine(DelayedAnimationUpdate());
    // The toggle that is on keeps its button, since pressing it again is how the upgrade is turned
    // off.
    if (Button* button = upgradeButton.Get())
        button->SetInteractable(isUpgradeEnabled || !IsAnyOtherUpgradeEnabled());
}

// The saved choices reach the player manager, and through it the players of the levels, here.
void Upgrades::Start() {
    if (PlayerManager* manager = PlayerManager::instance().Get())
        manager->ToggleUpgrade(upgradeName, isUpgradeEnabled);
}

void Upgrades::OnToggleUpgrade() {
    isUpgradeEnabled = !isUpgradeEnabled;
    Store& store = GetWorld().GetStore();
    // Saved before the managers are looked up, so the choice is kept even when one is absent.
    store.SetInt(upgradeName, isUpgradeEnabled ? 1 : 0);
    store.Save();
    if (PlayerManager* manager = PlayerManager::instance().Get())
        manager->ToggleUpgrade(upgradeName, isUpgradeEnabled);
    else
        log::Warning("PlayerManager instance not found.");
    if (AudioManager* audio = AudioManager::instance().Get())
        audio->PlaySFX(isUpgradeEnabled ? Sfx::UpgradeOn : Sfx::UpgradeOff);
    else
        log::Warning("AudioManager instance not found.");
    UpdateAnimation();
    // Turning this one on locks the others; its own button is skipped so that it can still be
    // pressed.
    for (Upgrades* other : GetWorld().FindAllByType<Upgrades>()) {
        Button* button = other->UpgradeButton();
        if (other == this || !button) continue;
        button->SetInteractable(!isUpgradeEnabled);
    }
    if (isUpgradeEnabled) return;
    // With this one off, every button takes presses again, its own included.
    for (Upgrades* any : GetWorld().FindAllByType<Upgrades>())
        if (Button* button = any->UpgradeButton()) button->SetInteractable(true);
}

void Upgrades::UpdateAnimation() {
    if (Animator* animator = upgradeAnimator.Get())
        animator->SetBool("IsEnabled", isUpgradeEnabled);
    else
        log::Warning("Animator not assigned.");
}

// The animator is set one frame after the panel shows, once it runs again.
Routine Upgrades::DelayedAnimationUpdate() {
    co_await NextFrame();
    UpdateAnimation();
}

// Asks the store rather than the other toggles' isUpgradeEnabled, which stays false until their
// own OnEnable has run.
bool Upgrades::IsAnyOtherUpgradeEnabled() const {
    const Store& store = GetWorld().GetStore();
    for (const Upgrades* other : GetWorld().FindAllByType<Upgrades>())
        if (other != this && store.GetInt(other->upgradeName, 0) == 1) return true;
    return false;
}

} // namespace ff
