/*
 * Calls DestroyMe on whatever enters with an Enemy on it; the choice is left there.
 */
#include "game/enemies/KillEnemy.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/enemies/Enemy.h"

namespace ff {

void KillEnemy::OnAreaEntered(Collider& other) {
    if (Enemy* enemy = other.GetObject().Get<Enemy>()) enemy->DestroyMe();
}

} // namespace ff
