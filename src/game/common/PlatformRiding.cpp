/*
 * Attaches players to platforms by parenting, releases them again, and turns a platform's move
 * into an impulse.
 */
#include "game/common/PlatformRiding.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/player/Player.h"

namespace ff {

Player* PlayerOf(const Collider& other) { return other.GetObject().Get<Player>(); }

void Carry(Player& player, Object& platform) { player.GetObject().SetParent(&platform, true); }

void LetGo(Player& player, const Object& platform) {
    if (player.GetObject().Parent() == &platform) player.GetObject().SetParent(nullptr, true);
}

void PushAgainstMove(Player& player, Vec2 moved, float dt, float multiplier) {
    Body* body = player.GetObject().Get<Body>();
    if (!body || dt <= 0) return;
    // Dividing by dt makes the move a velocity: 0.1 units in 0.02 s at multiplier 2 gives 10.
    body->AddImpulse(-moved / dt * multiplier);
}

} // namespace ff
