/*
 * Passes a touch press to the living player as an attack and remembers that player; with none
 * alive the press is dropped.
 */
#include "game/ui/CrunchButton_UI.h"

#include "engine/scene/object.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"

namespace ff {

void CrunchButton_UI::OnPointerDown(const PointerEvent& /*event*/) {
    PlayerManager* manager = PlayerManager::instance().Get();
    Player* living = manager ? manager->LivingPlayer() : nullptr;
    if (!living) return;
    player = living;
    living->OnAttack();
}

} // namespace ff
