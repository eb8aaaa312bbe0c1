#include "game/traps/Trap_Fire.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

namespace ff {

namespace {
constexpr const char* Toggle = "FireSwitch";
} // namespace

void Trap_Fire::Start() {
    anim = GetObject().Get<Animator>();
    if (!GetObject().Parent()) InvokeRepeating(Toggle, 0, repeatRate);
}

void Trap_Fire::Update(float /*dt*/) {
    if (Animator* animator = anim.Get()) animator->SetBool("isWorking", isWorking);
}

void Trap_Fire::FireSwitch() { isWorking = !isWorking; }

void Trap_Fire::FireSwitchAfter(float seconds) {
    CancelInvoke();
    isWorking = false;
    Invoke(Toggle, seconds);
}

// Only an entry while it burns hurts: a player already in the flames when they light is not hurt until it
// enters again.
void Trap_Fire::OnDamageAreaEntered(Collider& other) {
    if (isWorking) Damage::OnDamageAreaEntered(other);
}

} // namespace ff
