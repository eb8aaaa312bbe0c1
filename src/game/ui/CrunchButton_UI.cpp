#include "game/ui/CrunchButton_UI.h"

#include "engine/scene/object.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"

namespace ff {

void CrunchButton_UI::OnPointerDown(const PointerEvent& /*event*/) {
    PlayerManager* manager = PlayerManager::instance().Get();
    Object* current = manager ? manager->currentPlayer.Get() : nullptr;
    if (!current) return;
    player = current->Get<Player>();
    if (Player* p = player.Get()) p->OnAttack();
}

} // namespace ff
