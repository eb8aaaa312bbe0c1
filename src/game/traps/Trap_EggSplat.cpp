#include "game/traps/Trap_EggSplat.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"

namespace ff {

namespace {
constexpr float SplatLifetime = 0.7f; // seconds from the first contact to the egg's removal
} // namespace

void Trap_EggSplat::Awake() {
    rb = GetObject().Get<Body>();
    animator = GetObject().Get<Animator>();
    if (!rb) {
        log::Error("egg '{}' has no body to throw", GetObject().Path());
        return;
    }
    rb->AddImpulse({horizontalForce, upwardForce});
}

// Every contact shows the splat again; only the first one sets the removal.
void Trap_EggSplat::OnContactBegin(const Contact& /*contact*/) {
    if (Animator* anim = animator.Get()) anim->SetTrigger("BulletDestroy");
    if (splatted) return;
    splatted = true;
    GetWorld().Remove(GetObject(), SplatLifetime);
}

void Trap_EggSplat::PlayEggSFX() { AudioManager::instance()->PlaySFX(Sfx::EggBreak); }

} // namespace ff
