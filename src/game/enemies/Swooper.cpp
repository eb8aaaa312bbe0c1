/*
 * Runs a cycle of waiting, swooping, flying back and resting from one Update. `aggresive` marks
 * the swoop, a cleared `canBeAggresive` without it marks the way back, and a positive
 * `idleTimeCounter` marks the rest. Both flights use the same move towards `destination`; only the
 * target and the speed differ.
 */
#include "game/enemies/Swooper.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ff {

namespace {
constexpr float ArrivalDistance = 0.1f; // units
constexpr float ReturnSpeedFactor = 0.5f;
} // namespace

Vec2 Swooper::IdlePointPosition(size_t index) const {
    // A missing or emptied point yields the swooper's own position, so it stays put instead of
    // flying off to the origin.
    Object* point = index < idlePoint.size() ? idlePoint[index].Get() : nullptr;
    return point ? point->Position() : GetObject().Position();
}

void Swooper::Start() {
    Enemy::Start();
    defultSpeed = speed;
    if (idlePoint.empty()) log::Error("'{}' has no idle point", GetObject().Path());
    destination = IdlePointPosition(0);
    GetObject().SetPosition(destination);
    // The points carry a marker for the level's maker; in play it does not show.
    for (auto& point : idlePoint)
        if (Object* at = point.Get())
            if (auto* marker = at->Get<Sprite>()) marker->SetEnabled(false);
}

bool Swooper::Arrived() const { return Distance(GetObject().Position(), destination) < ArrivalDistance; }

void Swooper::Update(float dt) {
    if (!isActive) return;
    BeforeMoving(dt);
    // Its position is set, so a knockback's push would carry it off for good once over; it ends there.
    if (canMove) SetVelocity({0, 0});
    CheckPlayerInRanger();
    CollisionChecks();
    if (anim) {
        anim->SetBool("canBeAggresive", canBeAggresive);
        anim->SetFloat("speed", speed);
    }
    idleTimeCounter -= dt;
    // Sight, movement and turning are all skipped during a rest, so `playerDetected` keeps its
    // last reading until the rest ends.
    if (idleTimeCounter > 0) return; // resting

    playerDetected = PlayerInCircle(Ref<Object>{}, batAttackCheckRadius);
    if (playerDetected && !aggresive && canBeAggresive)
        if (Object* target = player.Get()) {
            // Both flags change only once a target is found. Clearing `canBeAggresive` here bars a
            // second swoop until an idle point has been reached.
            aggresive = true;
            canBeAggresive = false;
            destination = target->Position();
        }

    GetObject().SetPosition(MoveTowards(GetObject().Position(), destination, speed * dt));
    if (aggresive && Arrived()) {
        aggresive = false;
        auto count = static_cast<int>(idlePoint.size());
        // With no idle points this is its own position, so the check below succeeds in the same
        // frame and it rests where the swoop ended.
        destination =
            IdlePointPosition(count > 0 ? static_cast<size_t>(GetWorld().GetRandom().Range(0, count)) : 0);
        // Applied once per swoop: a speed of 6 becomes 3 for the way back, and the arrival below
        // restores 6.
        speed *= ReturnSpeedFactor;
    }
    if (!aggresive && Arrived()) {
        // Tested before the flag is set again, so only the end of a return starts a rest. Waiting
        // at the point also counts as arrived and must not renew it each frame.
        if (!canBeAggresive) ComeToRest();
        canBeAggresive = true;
        speed = defultSpeed;
    }
    FlipController();
}

void Swooper::ComeToRest() { idleTimeCounter = idleTime; }

// It faces where it flies.
void Swooper::FlipController() {
    if (!player) return;
    float x = GetObject().Position().x;
    if ((facingDirection == -1 && x < destination.x) || (facingDirection == 1 && x > destination.x)) Flip();
}

void Swooper::DrawOutlines(DebugDraw& draw) const {
    Enemy::DrawOutlines(draw);
    draw.Circle(GetObject().Position(), batAttackCheckRadius,
                playerDetected ? Colour{1, 0.3f, 0.3f, 1} : Colour{1, 0.8f, 0.2f, 0.6f});
    for (size_t i = 0; i < idlePoint.size(); ++i)
        draw.Circle(IdlePointPosition(i), 0.2f, Colour{0.4f, 0.8f, 1, 1});
}

} // namespace ff
