#include "game/ui/JumpButton_UI.h"

#include "engine/scene/object.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"

namespace ff {

void JumpButton_UI::OnPointerDown(const PointerEvent& /*event*/) {
    PlayerManager* manager = PlayerManager::instance().Get();
    // A player on its way out (fallen, beaten, at the goal) is gone already.
    Player* living = manager ? manager->LivingPlayer() : nullptr;
    if (!living) return;
    player = living;
    living->OnJumpPress();
    living->OnJump();
}

void JumpButton_UI::OnPointerUp(const PointerEvent& /*event*/) {
    Player* pressed = player.Get();
    if (!pressed || pressed->GetObject().IsBeingRemoved()) return;
    pressed->OnJumpRelease();
}

} // namespace ff
