/*
 * Turns the presence of something in a circle into single swings. Update runs the check each
 * frame, and `trapActivated` remembers that the present visit has had its swing.
 */
#include "game/traps/Trap_Axe.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/RangeCheck.h"
#include "game/core/AudioManager.h"

namespace ff {

void Trap_Axe::Start() { anim = GetObject().Get<Animator>(); }

void Trap_Axe::Update(float /*dt*/) { TrapActivation(); }

void Trap_Axe::TrapActivation() {
    Object* centre = playerCheck.Get();
    if (!centre) return;
    // The layer is looked up by name each time, so the axe sees whatever stands on "Player" now.
    LayerMask player;
    // Layer 3, for example, gives the mask 8. A negative index means the name was not found, and
    // shifting by it would be undefined.
    if (int layer = GetWorld().LayerIndex("Player"); layer >= 0) player.bits = 1u << layer;
    bool found = AnyWithin(GetWorld(), centre->Position(), checkRadius, player);
    if (!found) {
        trapActivated = false;
        return;
    }
    // A visitor who lingers gets no second swing; the flag clears only on a frame that finds the
    // circle empty.
    if (trapActivated) return;
    trapActivated = true;
    if (Animator* animator = anim.Get()) animator->SetTrigger("ActivateTrap");
}

void Trap_Axe::PlaySFX(int sfxToPlay) { AudioManager::instance()->PlaySFX(sfxToPlay); }

void Trap_Axe::DrawOutlines(DebugDraw& draw) const {
    if (const Object* centre = playerCheck.Get())
        draw.Circle(centre->Position(), checkRadius, Colour{1, 0, 0, 1});
}

} // namespace ff
