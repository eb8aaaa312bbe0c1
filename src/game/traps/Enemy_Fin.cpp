/*
 * Moves the creature between its points in a routine that drives the animator, while area entries
 * bounce the player independently of the patrol. Update refreshes the range flag that PlaySFX
 * reads. The bounce disarms itself through canBeUsed until CanUseAgain is called.
 */
#include "game/traps/Enemy_Fin.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/common/RangeCheck.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/player/Player.h"

namespace ff {

namespace {
constexpr WaypointStep::Rules PatrolRules{.arrivalDistance = 0.05f}; // units
} // namespace

void Enemy_Fin::Start() {
    anim = GetObject().Get<Animator>();
    // Without a valid first point the patrol never starts, though the bounce and the range check
    // still work.
    if (movePoints.empty() || !movePoints.front()) {
        log::Error("fin creature '{}' has no point to patrol", GetObject().Path());
        return;
    }
    GetObject().SetPosition(movePoints.front()->Position());
    StartRoutine(MoveRoutine());
}

void Enemy_Fin::Update(float /*dt*/) {
    playerInRange = AnyWithin(GetWorld(), GetObject().Position(), checkRadius, whatIsPlayer);
}

void Enemy_Fin::SetWalking(bool walking) {
    if (Animator* animator = anim.Get()) animator->SetBool("isWalking", walking);
}

// At each point: stand `idleTime` still, turn about, stand `idleTime` in the walking pose, walk to the next.
Routine Enemy_Fin::MoveRoutine() {
    // Starting as turned keeps the creature from flipping before its first arrival.
    for (bool turned = true;; co_await NextFrame()) {
        // One rest covers both stands, hence twice idleTime.
        WaypointStep::Result step = patrol.Step(GetObject(), movePoints, moveSpeed, 2 * idleTime,
                                                GetWorld().DeltaTime(), PatrolRules);
        currentPointIndex = patrol.movePointIndex;
        if (step.arrived) {
            SetWalking(false);
            isMoving = false;
            turned = false;
        } else if (step.travelled && !isMoving) {
            // Guarded by isMoving, so the walking state is set once per leg and not at each frame.
            SetWalking(true);
            isMoving = true;
        } else if (!turned && patrol.cooldownTimer < idleTime) {
            Flip();
            turned = true;
        }
    }
}

// Turning about is a mirror image, the 2D form of half a turn about the upright axis.
void Enemy_Fin::Flip() {
    // The pose changes here, before any movement, so the second stand already shows the walk.
    SetWalking(true);
    facingDirection = -facingDirection;
    GetObject().SetMirrored(!GetObject().Mirrored());
}

void Enemy_Fin::OnAreaEntered(Collider& other) {
    Player* player = other.GetObject().Get<Player>();
    if (!player || !canBeUsed) return;
    // Disarmed before the push, so entering again during the bounce has no effect.
    canBeUsed = false;
    if (Animator* animator = anim.Get()) animator->SetTrigger("activate");
    player->Push(pushForce);
    AudioManager::instance()->PlaySFX(Sfx::Bounce);
    player->SetLandingOnTrampoline();
}

void Enemy_Fin::PlaySFX(int sfxToPlay) {
    // Uses the flag from the latest Update rather than searching again. The bounce sound in
    // OnAreaEntered does not pass through this test.
    if (playerInRange) AudioManager::instance()->PlaySFX(sfxToPlay);
}

void Enemy_Fin::DrawOutlines(DebugDraw& draw) const {
    draw.Circle(GetObject().Position(), checkRadius, Colour{1, 0, 0, 1});
    // Written as i + 1 < size because size() - 1 would wrap round on an empty list. A missing
    // point leaves out the lines that touch it.
    for (size_t i = 0; i + 1 < movePoints.size(); ++i)
        if (movePoints[i] && movePoints[i + 1])
            draw.Line(movePoints[i]->Position(), movePoints[i + 1]->Position(), Colour{0, 1, 0.5f, 1});
}

} // namespace ff
