#include "game/environment/LavaUpDownPlatform.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/PlatformRiding.h"
#include "game/common/RangeCheck.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/player/Player.h"

namespace ff {

namespace {
constexpr float StillSquared = 1e-10f; // a squared velocity this small is standing still
} // namespace

void LavaUpDownPlatform::Start() {
    animator = GetObject().Get<Animator>();
    if (!movePoint.empty()) GetObject().SetPosition(movePoint.front()->Position());
    previousPosition = GetObject().Position();
    delayTimer = startDelay;
    UpdateLavaFlowState(true);
    UpdateLavaBaseState(false);
}

void LavaUpDownPlatform::Update(float dt) {
    CheckPlayerInRanger();
    if (!hasStarted) {
        delayTimer -= dt;
        if (delayTimer > 0) return;
        hasStarted = true;
    }
    float speed = route.movePointIndex == 0 ? upSpeed : downSpeed;
    route.Advance(GetObject(), movePoint, speed, cooldown, dt);
    // Paused, the frame time is 0 and the velocity has no value: the lava stays as it is.
    if (dt > 0) ShowLavaFor((GetObject().Position() - previousPosition) / dt);
    previousPosition = GetObject().Position();
}

void LavaUpDownPlatform::ShowLavaFor(Vec2 velocity) {
    int index = route.movePointIndex;
    if (velocity.y < 0 && index == 1) {
        UpdateLavaFlowState(false);
        UpdateLavaBaseState(false);
        UpdateAnimationState("isFalling");
    } else if (index == 0 && velocity.y > 0) {
        UpdateLavaFlowState(true);
        UpdateLavaBaseState(true);
        UpdateAnimationState("Idle");
    } else if (index == 0 && velocity.x * velocity.x + velocity.y * velocity.y < StillSquared) {
        UpdateLavaFlowState(true);
        UpdateLavaBaseState(false);
        UpdateAnimationState("Idle");
    }
}

void LavaUpDownPlatform::CheckPlayerInRanger() {
    playerInRange = AnyWithin(GetWorld(), GetObject().Position(), checkRadius, whatIsPlayer);
}

void LavaUpDownPlatform::UpdateLavaFlowState(bool isActive) {
    if (Object* flow = lavaFlow.Get()) flow->SetActive(isActive);
}

// The bubbling is asked for on every frame of every phase but the rest at the top; started again each frame
// it would only ever play its first sixtieth of a second, so a bubbling still under way goes on.
void LavaUpDownPlatform::UpdateLavaBaseState(bool isActive) {
    if (Object* base = lavaBase.Get()) base->SetActive(isActive);
    if (!playerInRange) return;
    AudioManager& audio = *AudioManager::instance();
    if (!audio.IsSFXPlaying(Sfx::LavaBase)) audio.PlaySFX(Sfx::LavaBase);
}

void LavaUpDownPlatform::UpdateAnimationState(const std::string& state) {
    if (Animator* anim = animator.Get()) anim->SetBool("isFalling", state == "isFalling");
}

void LavaUpDownPlatform::OnAreaEntered(Collider& other) {
    Player* player = PlayerOf(other);
    if (player && Carries()) Carry(*player, GetObject());
}

void LavaUpDownPlatform::OnAreaStay(Collider& other) {
    Player* player = PlayerOf(other);
    if (!player) return;
    if (Carries())
        Carry(*player, GetObject());
    else
        LetGo(*player, GetObject());
    PushAgainstMove(*player, GetObject().Position() - previousPosition, GetWorld().DeltaTime(),
                    forceAdjustmentMultiplier);
}

void LavaUpDownPlatform::OnAreaExited(Collider& other) {
    if (Player* player = PlayerOf(other)) LetGo(*player, GetObject());
}

void LavaUpDownPlatform::DrawOutlines(DebugDraw& draw) const {
    draw.Circle(GetObject().Position(), checkRadius, {1, 0, 0, 1});
}

} // namespace ff
