#include "game/player/JeepEnter.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/player/Player.h"

namespace ff {

void JeepEnter::OnAreaEntered(Collider& other) {
    Object& toucher = other.GetObject();
    Player* player = toucher.Get<Player>();
    if (toucher.tag != "Player" || !player) return;
    if (auto* animator = GetObject().Get<Animator>()) animator->SetTrigger("activate");
    // Drawn facing right: a dinosaur coming from the left drives on to the right, and the other way round.
    GetObject().SetMirrored(toucher.Position().x >= GetObject().Position().x);
    player->EnterJeep();
}

void JeepEnter::Destroy() { GetWorld().Remove(GetObject()); }

} // namespace ff
