/*
 * Entry stores the player and its body and switches the steering off; FixedUpdate then sets the
 * sideways speed each step until the exit.
 */
#include "game/environment/ForceMoveRight.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/player/Player.h"

namespace ff {

void ForceMoveRight::OnAreaEntered(Collider& other) {
    Object& entering = other.GetObject();
    if (entering.tag != "Player") return;
    playerRb = other.AttachedBody();
    player = entering.Get<Player>();
    if (Player* steered = player.Get()) steered->hInputEnabled = false;
    isMoving = true;
}

void ForceMoveRight::OnAreaExited(Collider& other) {
    if (other.GetObject().tag != "Player") return;
    isMoving = false;
    // Restores the player stored on entry, if it still exists.
    if (Player* steered = player.Get()) steered->hInputEnabled = true;
}

void ForceMoveRight::FixedUpdate(float /*dt*/) {
    Body* body = playerRb.Get();
    if (!isMoving || !body) return;
    // Keeping the vertical velocity leaves jumps and falls alone.
    body->SetVelocity({moveSpeed, body->Velocity().y});
}

} // namespace ff
