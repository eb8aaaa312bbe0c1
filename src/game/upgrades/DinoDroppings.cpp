#include "game/upgrades/DinoDroppings.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/upgrades/Droppings.h"

namespace ff {

void DinoDroppings::Start() { StartRoutine(SpawnObjects()); }

// Runs for as long as the child stays active; a template without Droppings is still made, silently and
// without its speed.
Routine DinoDroppings::SpawnObjects() {
    while (true) {
        Object* point = spawnPoint.Get();
        Vec2 at = point ? point->Position() : GetObject().Position();
        if (Object* made = GetWorld().Instantiate(dinoDroppingsPrefab.path, at))
            if (Droppings* dropping = made->Get<Droppings>()) {
                AudioManager::instance()->PlaySFX(Sfx::DroppingsDrop);
                dropping->SetupSpeed(xSpeed, ySpeed);
            }
        co_await Seconds(spawnInterval);
    }
}

} // namespace ff
