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

#include <cmath>
#include <glm/geometric.hpp>

namespace ff {

namespace {
constexpr float ArrivalDistance = 0.05f; // units, in x and in y

Vec2 StepToward(Vec2 from, Vec2 to, float maxStep) {
    Vec2 gap = to - from;
    float length = glm::length(gap);
    return length <= maxStep || length == 0 ? to : from + gap / length * maxStep;
}
} // namespace

void Enemy_Fin::Start() {
    anim = GetObject().Get<Animator>();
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

Routine Enemy_Fin::MoveRoutine() {
    for (;;) {
        Vec2 target = movePoints.at(static_cast<size_t>(currentPointIndex))->Position();
        SetWalking(true);
        isMoving = true;
        for (;;) {
            Vec2 at = GetObject().Position();
            if (std::abs(at.x - target.x) <= ArrivalDistance && std::abs(at.y - target.y) <= ArrivalDistance)
                break;
            GetObject().SetPosition(StepToward(at, target, moveSpeed * GetWorld().DeltaTime()));
            co_await NextFrame();
        }
        SetWalking(false);
        isMoving = false;
        co_await Seconds(idleTime);
        Flip();
        currentPointIndex = (currentPointIndex + 1) % static_cast<int>(movePoints.size());
        co_await Seconds(idleTime);
    }
}

// Turning about is a mirror image, the 2D form of half a turn about the upright axis.
void Enemy_Fin::Flip() {
    SetWalking(true);
    facingDirection = -facingDirection;
    GetObject().SetMirrored(!GetObject().Mirrored());
}

void Enemy_Fin::OnAreaEntered(Collider& other) {
    Player* player = other.GetObject().Get<Player>();
    if (!player || !canBeUsed) return;
    canBeUsed = false;
    if (Animator* animator = anim.Get()) animator->SetTrigger("activate");
    player->Push(pushForce);
    AudioManager::instance()->PlaySFX(Sfx::Bounce);
    player->SetLandingOnTrampoline();
}

void Enemy_Fin::PlaySFX(int sfxToPlay) {
    if (playerInRange) AudioManager::instance()->PlaySFX(sfxToPlay);
}

void Enemy_Fin::DrawOutlines(DebugDraw& draw) const {
    draw.Circle(GetObject().Position(), checkRadius, Colour{1, 0, 0, 1});
    for (size_t i = 0; i + 1 < movePoints.size(); ++i)
        if (movePoints[i] && movePoints[i + 1])
            draw.Line(movePoints[i]->Position(), movePoints[i + 1]->Position(), Colour{0, 1, 0.5f, 1});
}

} // namespace ff
