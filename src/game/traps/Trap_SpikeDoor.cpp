/*
 * isWorking is the state everything turns on: the timed flips and SpikeDoorAfter change it, and
 * Update copies it to the animator. Update also refreshes playerInRange, which gates the sound and
 * the shake but not the dust.
 */
#include "game/traps/Trap_SpikeDoor.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/RangeCheck.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerManager.h"

namespace ff {

namespace {
// The timers call the flip by this name, which matches the operation registered in Describe; the
// two must change together.
constexpr const char* Toggle = "SpikeDoor";
} // namespace

void Trap_SpikeDoor::Start() {
    anim = GetObject().Get<Animator>();
    if (!GetObject().Parent()) InvokeRepeating(Toggle, 0, repeatRate);
}

void Trap_SpikeDoor::Update(float /*dt*/) {
    if (Animator* animator = anim.Get()) animator->SetBool("isWorking", isWorking);
    CheckPlayerInRange();
}

void Trap_SpikeDoor::CheckPlayerInRange() {
    playerInRange = AnyWithin(GetWorld(), GetObject().Position(), checkRadius, whatIsPlayer);
}

void Trap_SpikeDoor::SpikeDoor() { isWorking = !isWorking; }

void Trap_SpikeDoor::SpikeDoorAfter(float seconds) {
    // Pending flips are dropped first, so a new hold replaces the old one: 3-second holds asked
    // for at 0 and 2 raise the door at 5, not at 3.
    CancelInvoke();
    // The delayed call only flips, so the door must be down beforehand for it to end up raised.
    isWorking = false;
    Invoke(Toggle, seconds);
}

void Trap_SpikeDoor::PlaySFX(int sfxToPlay) {
    if (playerInRange) AudioManager::instance()->PlaySFX(sfxToPlay);
}

void Trap_SpikeDoor::PlayParticleFX() {
    if (ParticleSystem* dust = spikeDustFX.Get()) dust->Play();
}

void Trap_SpikeDoor::ScreenShake() {
    if (playerInRange)
        PlayerManager::instance()->ScreenShake(-facingDirection, PlayerManager::ShakeSize::Small);
}

void Trap_SpikeDoor::DrawOutlines(DebugDraw& draw) const {
    draw.Circle(GetObject().Position(), checkRadius, Colour{1, 0, 0, 1});
}

} // namespace ff
