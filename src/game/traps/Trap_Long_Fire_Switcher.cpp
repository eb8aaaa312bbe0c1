/*
 * Replaces only the countdown step; the base class does the rest.
 */
#include "game/traps/Trap_Long_Fire_Switcher.h"

#include "game/ui/InGame_UI.h"

namespace ff {

void Trap_Long_Fire_Switcher::StartCountdown(InGame_UI& hud) { hud.AddTimer(trapID, delayTime, colour); }

} // namespace ff
