#include "game/ui/JumpButton_UI.h"

#include "engine/scene/object.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"

namespace ff {

void JumpButton_UI::OnPointerDown(const PointerEvent& /*event*/) {
    PlayerManager* manager = PlayerManager::instance().Get();
    Object* current = manager ? manager->currentPlayer.Get() : nullptr;
    if (!current) return;
    player = current->Get<Player>();
    if (Player* p = player.Get()) {
        p->OnJumpPress();
        p->OnJump();
    }
}

void JumpButton_UI::OnPointerUp(const PointerEvent& /*event*/) {
    if (Player* p = player.Get()) p->OnJumpRelease();
}

} // namespace ff
