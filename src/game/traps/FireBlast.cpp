/*
 * Fills in a TravelFadeCycle and lets its routine carry the blast along its path. Nothing moves
 * until Initialize has supplied the path and timings, and Update only refreshes the flag that
 * gates PlaySFX. The cycle reports back through two callbacks, which switch the flare clip on at
 * the far point and off on the return.
 */
#include "game/traps/FireBlast.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/RangeCheck.h"
#include "game/core/AudioManager.h"

namespace ff {

namespace {
constexpr const char* FireDown = "fireDown";
} // namespace

void FireBlast::Awake() { anim = GetObject().Get<Animator>(); }

void FireBlast::Update(float /*dt*/) {
    playerInRange = AnyWithin(GetWorld(), GetObject().Position(), checkRadius, whatIsPlayer);
}

void FireBlast::Initialize(Vec2 start, Vec2 end, float moveSpeed, float fadeDuration, float stopTime) {
    Object& self = GetObject();
    cycle.pointA.point = start;
    cycle.pointB.point = end;
    cycle.speed = moveSpeed;
    cycle.fadeTime = fadeDuration;
    cycle.stopDuration = stopTime;
    cycle.spriteRenderer = self.Get<Sprite>();
    cycle.rb = self.Get<Body>();
    // Without a body it stops here, before the routine starts, so the blast stays where it was
    // made.
    if (!cycle.rb) {
        log::Error("FireBlast '{}' has no body to travel with", self.Name());
        return;
    }
    cycle.rb->SetGravityScale(0);
    // Read before the routine starts, while no fade of this cycle has changed the opacity yet.
    cycle.originalAlpha = cycle.Alpha();
    cycle.FadeChildrenToo();
    // The animator is looked up when the callback runs, so a blast without one travels and fades
    // with no flare.
    auto flare = [this](bool down) {
        if (Animator* animator = anim.Get()) animator->SetBool(FireDown, down);
    };
    cycle.onArrived = [flare] { flare(true); };
    cycle.onReturned = [flare] { flare(false); };
    self.SetPosition(start);
    StartRoutine(cycle.MoveToPointB(*this));
}

void FireBlast::PlaySFX(int sfxToPlay) {
    if (playerInRange) AudioManager::instance()->PlaySFX(sfxToPlay);
}

void FireBlast::DrawOutlines(DebugDraw& draw) const {
    draw.Circle(GetObject().Position(), checkRadius, Colour{1, 0, 0, 1});
    draw.Line(cycle.pointA.point, cycle.pointB.point, Colour{1, 0.5f, 0, 1});
}

} // namespace ff
