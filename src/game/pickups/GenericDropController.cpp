/*
 * Goes through the item list and spawns each entry as often as its quantity says, then plays one
 * effect for the whole drop. Entries without a template are skipped with a warning, and the rest
 * still drop.
 */
#include "game/pickups/GenericDropController.h"

#include "engine/base/log.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ff {

void GenericDropController::DropItems() {
    if (itemsToDrop.empty()) {
        log::Warning("No items assigned to GenericDropController.");
        return;
    }
    for (const DropItem& item : itemsToDrop) {
        if (item.itemPrefab.Empty()) {
            log::Warning("Null or missing itemPrefab in GenericDropController. Skipping this item.");
            continue;
        }
        // A quantity of zero or less drops nothing.
        for (int i = 0; i < item.quantity; ++i) DropCopy(item.itemPrefab);
    }
    PlayDropEffect();
}

void GenericDropController::DropCopy(const TemplateRef& item) {
    Random& random = GetWorld().GetRandom();
    float x = random.Range(-randomSpread.x, randomSpread.x);
    float y = random.Range(-randomSpread.y, randomSpread.y);
    Object* copy = GetWorld().Instantiate(item.path, GetObject().Position() + Vec2(x, y));
    if (!copy) return;
    if (auto* body = copy->Get<Body>()) {
        float pushX = random.Range(-dropForce, dropForce);
        // The vertical push is at least half the force, so items hop up: a dropForce of 5 gives
        // 2.5 to 5 upward and -5 to 5 sideways.
        float pushY = random.Range(0.5f * dropForce, dropForce);
        body->AddImpulse({pushX, pushY});
    }
}

void GenericDropController::PlayDropEffect() {
    if (dropEffect.Empty()) return;
    Object* fx = GetWorld().Instantiate(dropEffect.path, GetObject().Position());
    if (!fx) return;
    auto* burst = fx->GetInChildren<ParticleSystem>();
    if (burst) burst->Play();
    // Kept for as long as the burst lasts; an effect without a particle system gets a delay of 0.
    GetWorld().Remove(*fx, burst ? burst->Duration() : 0);
}

} // namespace ff
