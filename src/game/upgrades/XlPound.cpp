/*
 * One circle query at Start() finds everything the pound touches, and the components on each
 * collider's object decide what happens to it; XLShake() and the outline work apart from that
 * query.
 */
#include "game/upgrades/XlPound.h"

#include "engine/base/debug_draw.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/PlayerManager.h"
#include "game/enemies/Enemy.h"
#include "game/environment/Breakable.h"
#include "game/environment/Destructible.h"

namespace ff {

namespace {
// All bits set, so no layer is filtered out and the component checks alone pick the targets.
constexpr LayerMask EveryLayer{~0u};
} // namespace

void XlPound::Start() { CheckGroundPoundCollision(); }

// Each collider counts on its own: an enemy with two areas in the circle is hit twice. An invincible enemy is
// passed over.
void XlPound::CheckGroundPoundCollision() {
    auto* physics = GetWorld().FindSystem<PhysicsWorld>();
    Object* centre = poundCheck.Get();
    // With no physics system or no poundCheck object, the pound hits nothing.
    if (!physics || !centre) return;
    for (Collider* collider : physics->OverlapCircle(centre->Position(), poundCheckRadius, EveryLayer)) {
        Object& object = collider->GetObject();
        // The first match wins: an object with an Enemy never reaches the prop branches, even when
        // it is invincible.
        if (Enemy* enemy = object.Get<Enemy>()) {
            if (enemy->invincible) continue;
            // Two colliders on one enemy cost it 2 x 8 = 16.
            enemy->Damage(PoundDamage, false);
            enemy->PlayDeathFX();
        } else if (Destructible* block = object.Get<Destructible>()) {
            block->DestroyObject();
        } else if (Breakable* prop = object.Get<Breakable>()) {
            prop->DestroyObject();
        }
    }
}

void XlPound::XLShake() {
    if (PlayerManager* manager = PlayerManager::instance().Get())
        manager->ScreenShake(facingDirection, PlayerManager::ShakeSize::Medium);
}

void XlPound::DrawOutlines(DebugDraw& draw) const {
    const Object* centre = poundCheck.Get();
    // With poundCheck empty, the circle is drawn round this object instead, though the pound
    // itself would then do nothing.
    draw.Circle(centre ? centre->Position() : GetObject().Position(), poundCheckRadius, {1, 0.2f, 0.2f, 1});
}

} // namespace ff
