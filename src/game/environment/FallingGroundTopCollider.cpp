/*
 * Pairs Carry on entry with LetGo on exit for the same object; colliders without a player are
 * ignored.
 */
#include "game/environment/FallingGroundTopCollider.h"

#include "game/common/PlatformRiding.h"

namespace ff {

void FallingGroundTopCollider::OnAreaEntered(Collider& other) {
    if (Player* player = PlayerOf(other)) Carry(*player, GetObject());
}

void FallingGroundTopCollider::OnAreaExited(Collider& other) {
    if (Player* player = PlayerOf(other)) LetGo(*player, GetObject());
}

} // namespace ff
