#include "game/environment/PlatfromCollisionHandler.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace ff {

// Taken at creation: the dinosaur may touch the area before the first frame's start-ups have run.
void PlatfromCollisionHandler::Awake() { platformCollider = GetObject().Get<BoxCollider>(); }

void PlatfromCollisionHandler::OnAreaStay(Collider& other) {
    if (other.GetObject().tag != "Player") return;
    const Object* feet = other.GetObject().Find("Feet");
    if (!feet || feet->Parent() != &other.GetObject()) return;
    bool above = feet->Position().y >= surface->Position().y;
    if (platformCollider->Enabled() != above) platformCollider->SetEnabled(above);
}

void PlatfromCollisionHandler::OnAreaExited(Collider& other) {
    if (other.GetObject().tag == "Player" && !platformCollider->Enabled()) platformCollider->SetEnabled(true);
}

} // namespace ff
