#include "game/enemies/Enemy_BombBird.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/enemies/Bullet_Bomb.h"

namespace ff {

namespace {
constexpr float BombLifetime = 6; // seconds a bomb lives, whether or not it has burst
} // namespace

void Enemy_BombBird::Update(float /*dt*/) {
    if (!isActive) return;
    FlightStep();
    playerDetected = PlayerInCircle(playerCheck, checkRadius);
    if (playerDetected && anim) anim->SetTrigger("attack"); // every frame: the clip sets the pace of bombing
}

void Enemy_BombBird::AttackEvent() {
    Object* origin = bulletOrigin.Get();
    Object* bomb =
        GetWorld().Instantiate(bulletPrefab.path, origin ? origin->Position() : GetObject().Position(),
                               origin ? origin->Rotation() : 0);
    if (!bomb) return;
    if (auto* shell = bomb->Get<Bullet_Bomb>())
        shell->SetupSpeed(0, -bulletSpeed); // straight down
    else
        log::Error("bomb '{}' of '{}' has no Bullet_Bomb", bulletPrefab.path, GetObject().Path());
    GetWorld().Remove(*bomb, BombLifetime);
}

} // namespace ff
