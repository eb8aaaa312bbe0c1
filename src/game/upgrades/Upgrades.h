#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"

#include <string>

namespace ff {

/// The on/off toggle of one upgrade on the upgrades panel. At most one upgrade is on at a time: while one is
/// on, every other toggle's button refuses presses.
///
/// `upgradeName` is the key of the saved choice (1 on, 0 off), the name under which the player manager keeps
/// it, and the name of the player's child object that carries the upgrade.
class Upgrades : public Component {
public:
    static void Describe(Schema<Upgrades>& schema) {
        schema.Field("upgradeName", &Upgrades::upgradeName)
            .Field("upgradeAnimator", &Upgrades::upgradeAnimator)
            .Field("upgradeButton", &Upgrades::upgradeButton)
            .Operation("OnToggleUpgrade", &Upgrades::OnToggleUpgrade);
    }

    /// Flips the upgrade, saves the choice and hands it to the player manager.
    void OnToggleUpgrade();

    std::string upgradeName;
    bool isUpgradeEnabled = false;
    Button* UpgradeButton() const;

    void OnEnable() override;
    void Start() override;

private:
    void UpdateAnimation();
    Routine DelayedAnimationUpdate();
    bool IsAnyOtherUpgradeEnabled() const;

    Ref<Animator> upgradeAnimator;
    Ref<Button> upgradeButton;
};

} // namespace ff
