/*
 * Spawns the set number of fruits at its own place, giving each a random kind and a limited life.
 */
#include "game/pickups/Enemy_DropController.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/pickups/FruitType.h"
#include "game/pickups/Fruit_DroppedByEnemy.h"

namespace ff {

namespace {
constexpr float ThrownFruitLifetime = 10; // seconds
} // namespace

void Enemy_DropController::DropFruits() {
    World& world = GetWorld();
    Object& self = GetObject();
    for (int i = 0; i < dropAmount; ++i) {
        int kind = world.GetRandom().Range(0, FruitKinds);
        Object* copy = world.Instantiate(fruit.path, self.Position(), self.Rotation());
        // Every copy comes from the same template, so one failure ends the whole drop.
        if (!copy) return;
        if (auto* thrown = copy->GetInChildren<Fruit_DroppedByEnemy>(true)) thrown->FruitSetup(kind);
        // Set on the copy's root, whether or not a fruit component was found.
        world.Remove(*copy, ThrownFruitLifetime);
    }
}

} // namespace ff
