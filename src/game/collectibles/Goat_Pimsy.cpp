/*
 * Schedules its object's removal at start-up and until then sets the horizontal speed at each
 * update, keeping the body's vertical speed so that falling is undisturbed.
 */
#include "game/collectibles/Goat_Pimsy.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ff {

void Goat_Pimsy::Start() {
    rb = GetObject().Get<Body>();
    anim = GetObject().Get<Animator>();
    GetWorld().Remove(GetObject(), destroyTime);
}

void Goat_Pimsy::Run() {
    Body* body = rb.Get();
    if (!body) return;
    body->SetVelocity({speed, body->Velocity().y});
}

} // namespace ff
