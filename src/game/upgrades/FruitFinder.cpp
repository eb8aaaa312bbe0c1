#include "game/upgrades/FruitFinder.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/pickups/Fruit_Droped_ByPlayer.h"
#include "game/pickups/Fruit_Item.h"

#include <glm/geometric.hpp>

namespace ff {

namespace {
constexpr float SamePlace = 0.00001f; // closer than this, a fruit has no direction to go
} // namespace

void FruitFinder::Awake() { playerTransform = GetWorld().FindByTag("Player"); }

bool FruitFinder::IsReaching() const {
    const Collider* reach = detectionCollider.Get();
    return reach && reach->Enabled();
}

// A lost fruit still blinking, or a thrown one not yet catchable, is left where it is.
void FruitFinder::OnAreaStay(Collider& other) {
    if (!IsReaching()) return;
    Fruit_Item* fruit = other.GetObject().Get<Fruit_Item>();
    if (!fruit || fruit->IsMovingToUI()) return;
    if (auto* dropped = dynamic_cast<Fruit_Droped_ByPlayer*>(fruit); dropped && !dropped->CanBeCollected())
        return;
    MoveFruitTowardsPlayer(*fruit, other);
}

// The step is not clamped, so a fruit may pass a little beyond the dinosaur; its own touch collects it. A
// fruit riding a body of its own (a thrown fruit's ball) moves with that body.
void FruitFinder::MoveFruitTowardsPlayer(Fruit_Item& fruit, Collider& touching) {
    Object* player = playerTransform.Get();
    if (!player) return;
    Body* body = touching.AttachedBody();
    Object& moved = body ? body->GetObject() : fruit.GetObject();
    Vec2 from = fruit.GetObject().Position();
    Vec2 toward = player->Position() - from;
    float distance = glm::length(toward);
    Vec2 direction = distance > SamePlace ? toward / distance : Vec2(0, 0);
    moved.SetPosition(moved.Position() + direction * attractionSpeed * GetWorld().DeltaTime());
}

void FruitFinder::Deactivate() {
    ShowReach(false);
    StartRoutine(DeactivateCoroutine());
}

Routine FruitFinder::DeactivateCoroutine() {
    co_await Seconds(deactivationTime);
    ShowReach(true);
}

void FruitFinder::ShowReach(bool on) {
    if (Collider* reach = detectionCollider.Get()) reach->SetEnabled(on);
    if (Object* ring = aura.Get()) ring->SetActive(on);
}

} // namespace ff
