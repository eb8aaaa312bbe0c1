/*
 * Spawns `dropAmount` copies of the heart template at the box's own place and books each for
 * removal; the first spawn that fails ends the loop.
 */
#include "game/pickups/Health_DropController.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ff {

namespace {
constexpr float HeartLifetime = 8; // seconds
} // namespace

void Health_DropController::DropFruits() {
    Object& self = GetObject();
    for (int i = 0; i < dropAmount; ++i) {
        Object* heart = GetWorld().Instantiate(health.path, self.Position(), self.Rotation());
        if (!heart) return;
        GetWorld().Remove(*heart, HeartLifetime);
    }
}

} // namespace ff
