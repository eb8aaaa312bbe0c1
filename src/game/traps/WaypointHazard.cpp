/*
 * Holds the plumbing that path-following hazards build on: start position, range flag, clip
 * sounds, travel and outline. Progress along the path lives in `route`, which Travel advances on
 * each call.
 */
#include "game/traps/WaypointHazard.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/RangeCheck.h"
#include "game/core/AudioManager.h"

namespace ff {

void WaypointHazard::Start() {
    anim = GetObject().Get<Animator>();
    // With no path, or an unset first point, the hazard stays where the scene put it.
    if (!movePoint.empty() && movePoint.front()) GetObject().SetPosition(movePoint.front()->Position());
}

// Nothing in this class calls it; a derived hazard does so from its Update, or PlaySFX works from
// a stale flag.
void WaypointHazard::CheckPlayerInRange() {
    playerInRange = AnyWithin(GetWorld(), GetObject().Position(), checkRadius, whatIsPlayer);
}

void WaypointHazard::PlaySFX(int sfxToPlay) {
    if (playerInRange) AudioManager::instance()->PlaySFX(sfxToPlay);
}

WaypointStep::Result WaypointHazard::Travel(float dt, float cooldown, const WaypointStep::Rules& rules) {
    return route.Step(GetObject(), movePoint, speed, cooldown, dt, rules);
}

void WaypointHazard::Flip() {
    Vec2 scale = GetObject().LocalScale();
    GetObject().SetLocalScale({1, -scale.y});
}

void WaypointHazard::SetWorking(bool working) {
    if (Animator* animator = anim.Get()) animator->SetBool("isWorking", working);
}

void WaypointHazard::DrawOutlines(DebugDraw& draw) const {
    draw.Circle(GetObject().Position(), checkRadius, Colour{1, 0, 0, 1});
}

} // namespace ff
