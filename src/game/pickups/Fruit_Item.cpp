/*
 * Turns a player's touch into a flight to the HUD and counts the fruit only when it arrives.
 * isMovingToUI is set on the first touch and never cleared, so one fruit cannot be counted twice.
 */
#include "game/pickups/Fruit_Item.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"

namespace ff {

namespace {
constexpr float PickUpFxLifetime = 0.5f; // seconds
} // namespace

void Fruit_Item::Awake() { UiRectTransform = HudTarget::Find(GetWorld(), "UiHealth"); }

void Fruit_Item::FruitSetup(int fruitIndex) {
    // An index without a sprite leaves the look as it was: with eight sprites, 0 to 7 are
    // accepted.
    if (fruitIndex < 0 || fruitIndex >= static_cast<int>(kindSprites.size())) return;
    if (Sprite* look = sr.Get()) look->SetSprite(kindSprites[fruitIndex].name);
}

void Fruit_Item::OnAreaEntered(Collider& other) {
    if (!other.GetObject().Get<Player>() || isMovingToUI) return;
    isMovingToUI = true;
    // The touch sound belongs to the effect: without one, the fruit is heard only on arrival.
    if (!pickUpFx.Empty()) {
        AudioManager::instance()->PlaySFX(Sfx::FruitTouch);
        Object& self = GetObject();
        if (Object* fx = GetWorld().Instantiate(pickUpFx.path, self.Position(), self.Rotation()))
            GetWorld().Remove(*fx, PickUpFxLifetime);
    }
    StartRoutine(MoveFruitTowardsUI());
}

Routine Fruit_Item::MoveFruitTowardsUI() {
    // Not a coroutine itself: it hands on the routine made by Fly, with OnArrived as its last
    // step.
    return FlyToHud::Fly(GetObject(), UiRectTransform, attractionSpeed, [this] { OnArrived(); });
}

void Fruit_Item::OnArrived() {
    AudioManager::instance()->PlaySFX(Sfx::FruitArrive);
    PlayerManager::instance()->fruits += 1;
    GetWorld().Remove(GetObject());
}

} // namespace ff
