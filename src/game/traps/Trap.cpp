#include "game/traps/Trap.h"

#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/player/Player.h"

namespace ff {

void Trap::OnTrapAreaEntered(Collider& other) {
    if (Player* player = other.GetObject().Get<Player>()) player->KnockBack(GetObject());
}

void Trap::DestroyObject() {
    // A smasher that finds two of the trap's colliders calls twice in one frame: one burst only.
    if (isBreakable) return;
    isBreakable = true;
    Object& self = GetObject();
    if (!breakableFX.Empty()) {
        if (Object* fx = GetWorld().Instantiate(breakableFX.path, self.Position(), self.Rotation())) {
            if (auto* burst = fx->GetInChildren<ParticleSystem>()) burst->Play();
            GetWorld().Remove(*fx, fxDuration);
        }
    }
    GetWorld().Remove(self);
}

} // namespace ff
