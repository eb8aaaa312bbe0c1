/*
 * Awake gathers the heart's colliders and the HUD target; Start switches the colliders off and
 * begins the wait. Once the wait is over, the player's entry spawns the effect and starts the
 * flight, whose end pays the health and removes the heart.
 */
#include "game/pickups/Helath_DroppedByBox.h"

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

void Helath_DroppedByBox::Awake() {
    uiRectTransform = HudTarget::Find(GetWorld(), "UiHealth");
    std::vector<Collider*> own;
    GetObject().GetAll(own);
    for (Collider* collider : own) colliders.push_back(collider);
}

void Helath_DroppedByBox::Start() {
    anim = GetObject().Get<Animator>();
    SetCollidersEnabled(false);
    StartRoutine(EnableCollectionAfterDelay());
}

Routine Helath_DroppedByBox::EnableCollectionAfterDelay() {
    co_await Seconds(collectableDelay);
    isCollectable = true;
    SetCollidersEnabled(true); // a player already standing there touches it now
}

void Helath_DroppedByBox::SetCollidersEnabled(bool on) {
    for (auto& collider : colliders)
        if (Collider* c = collider.Get()) c->SetEnabled(on);
}

void Helath_DroppedByBox::OnAreaEntered(Collider& other) {
    if (!isCollectable || other.GetObject().tag != "Player") return;
    Object& self = GetObject();
    if (Object* fx = GetWorld().Instantiate(healthUpFx.path, self.Position(), self.Rotation()))
        GetWorld().Remove(*fx, HealthUpFxLifetime);
    StartRoutine(MoveHealthTowardsUI());
}

Routine Helath_DroppedByBox::MoveHealthTowardsUI() {
    // This is a plain function returning Fly's routine, so the areas go off at the call itself and
    // a second touch finds nothing to enter.
    SetCollidersEnabled(false);
    isMovingToUI = true;
    return FlyToHud::Fly(GetObject(), uiRectTransform, attractionSpeed, [this] {
        AudioManager::instance()->PlaySFX(Sfx::HeartArrive);
        PlayerManager::instance()->AddHealth(1);
        // Removal comes last, because the lines above still run on behalf of this component.
        GetWorld().Remove(GetObject());
    });
}

} // namespace ff
