/*
 * Moves a platform along its waypoints and ties the player to it through area events. Update asks
 * the route for the next step, passes the outcome to the animator and then stores the position,
 * which OnAreaStay compares with the current one. The same Update refreshes the range flag that
 * PlaySFX reads.
 */
#include "game/environment/WaypointPlatform.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/PlatformRiding.h"
#include "game/common/RangeCheck.h"
#include "game/core/AudioManager.h"
#include "game/player/Player.h"

namespace ff {

void WaypointPlatform::Start() {
    anim = GetObject().Get<Animator>();
    // Must come before previousPosition is taken, or the jump to the first waypoint would count as
    // movement. Without waypoints the platform stays where the level put it.
    if (!movePoint.empty()) GetObject().SetPosition(movePoint.front()->Position());
    previousPosition = GetObject().Position();
}

void WaypointPlatform::Update(float dt) {
    // Tested before the move, so the flag refers to where the platform stood when the frame began.
    CheckPlayerInRanger();
    bool working = route.Advance(GetObject(), movePoint, speed, cooldown, dt);
    if (Animator* animator = anim.Get()) animator->SetBool("isWorking", working);
    previousPosition = GetObject().Position();
}

void WaypointPlatform::CheckPlayerInRanger() {
    playerInRange = AnyWithin(GetWorld(), GetObject().Position(), checkRadius, whatIsPlayer);
}

void WaypointPlatform::PlaySFX(int sfxToPlay) {
    if (playerInRange) AudioManager::instance()->PlaySFX(sfxToPlay);
}

void WaypointPlatform::OnAreaEntered(Collider& other) {
    if (Player* player = PlayerOf(other)) Carry(*player, GetObject());
}

void WaypointPlatform::OnAreaStay(Collider& other) {
    Player* player = PlayerOf(other);
    if (!player) return;
    Carry(*player, GetObject());
    PushAgainstMove(*player, GetObject().Position() - previousPosition, GetWorld().DeltaTime(),
                    forceAdjustmentMultiplier);
}

void WaypointPlatform::OnAreaExited(Collider& other) {
    if (Player* player = PlayerOf(other)) LetGo(*player, GetObject());
}

void WaypointPlatform::DrawOutlines(DebugDraw& draw) const {
    draw.Circle(GetObject().Position(), checkRadius, {1, 0, 0, 1});
}

} // namespace ff
