#pragma once

#include "engine/scene/schema.h"
#include "game/traps/Trap_Fire_Switcher.h"

#include <string>

namespace ff {

/// A floor switch that puts out one fire jet for `delayTime` seconds, usually a long while, counted down on a
/// HUD label of its own: switches with the same `trapID` share one label. The label's count is written in
/// `colour`, which a level gives the marks it sets by the switch and its jet.
class Trap_Long_Fire_Switcher : public Trap_Fire_Switcher {
public:
    static void Describe(Schema<Trap_Long_Fire_Switcher>& schema) {
        schema.Base<Trap_Fire_Switcher>()
            .Field("trapID", &Trap_Long_Fire_Switcher::trapID)
            .Field("colour", &Trap_Long_Fire_Switcher::colour);
    }

    std::string trapID;
    Colour colour{1, 1, 1, 1};

protected:
    void StartCountdown(InGame_UI& hud) override;
};

} // namespace ff
