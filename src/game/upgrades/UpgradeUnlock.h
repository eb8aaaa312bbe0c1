#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

#include <string>
#include <vector>

namespace ff {

class Text;

/// Gates each upgrade of the upgrades panel behind a star total: a cover hides the upgrade's toggle until
/// enough stars are earned. Gates are worked out afresh each time the panel shows; nothing of them is saved.
class UpgradeUnlock : public Component {
public:
    struct UpgradeRequirement {
        std::string name; // for whoever reads the data
        int requiredStars = 0;
        Ref<Object> blockingObject; // covers the upgrade's toggle until the gate opens
        bool isUnlocked = false;
        static void Describe(RecordSchema<UpgradeRequirement>& schema) {
            schema.Field("name", &UpgradeRequirement::name)
                .Field("requiredStars", &UpgradeRequirement::requiredStars)
                .Field("blockingObject", &UpgradeRequirement::blockingObject);
        }
    };

    static void Describe(Schema<UpgradeUnlock>& schema) {
        schema.Field("totalStarsText", &UpgradeUnlock::totalStarsText)
            .Field("totalLevels", &UpgradeUnlock::totalLevels)
            .Field("upgradeRequirements", &UpgradeUnlock::upgradeRequirements)
            .Operation("TryUnlock", &UpgradeUnlock::TryUnlock);
    }

    /// Opens gate `upgradeIndex` (from 0) if the time stars alone reach it; refuses with a sound otherwise.
    void TryUnlock(int upgradeIndex);
    const std::vector<UpgradeRequirement>& Requirements() const { return upgradeRequirements; }

    void OnEnable() override;

private:
    void UnlockUpgrade(UpgradeRequirement& requirement);

    Ref<Text> totalStarsText;
    int totalLevels = 0;
    std::vector<UpgradeRequirement> upgradeRequirements;
};

} // namespace ff
