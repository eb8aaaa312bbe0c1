/*
 * Sends a touched heart flying to the HUD and heals by one when it gets there, not at the touch.
 * The HUD target is looked up in Awake, ready for the flight.
 */
#include "game/pickups/HealthPickUp.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerManager.h"

namespace ff {

namespace {
constexpr float HealthUpFxLifetime = 0.5f; // seconds
} // namespace

void HealthPickUp::Awake() { UiRectTransform = HudTarget::Find(GetWorld(), "UiHealth"); }

void HealthPickUp::Start() { anim = GetObject().Get<Animator>(); }

void HealthPickUp::OnAreaEntered(Collider& other) {
    // The tag alone decides here. The flag stops a second touch from starting another flight, and
    // so another heal.
    if (other.GetObject().tag != "Player" || isMovingToUI) return;
    isMovingToUI = true;
    Object& self = GetObject();
    if (Object* fx = GetWorld().Instantiate(healthUpFx.path, self.Position(), self.Rotation()))
        GetWorld().Remove(*fx, HealthUpFxLifetime);
    StartRoutine(MoveHealthTowardsUI());
}

Routine HealthPickUp::MoveHealthTowardsUI() {
    // The callback uses this object, so its removal comes last.
    return FlyToHud::Fly(GetObject(), UiRectTransform, attractionSpeed, [this] {
        AudioManager::instance()->PlaySFX(Sfx::HeartArrive);
        PlayerManager::instance()->AddHealth(1);
        GetWorld().Remove(GetObject());
    });
}

} // namespace ff
