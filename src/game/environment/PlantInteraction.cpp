/*
 * Drives a sway parameter on the sprite's material through a routine that a touch by the player
 * starts. Without a sprite the routine still runs but writes nothing.
 */
#include "game/environment/PlantInteraction.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace ff {

void PlantInteraction::Awake() {
    if (Sprite* sprite = GetObject().Get<Sprite>()) material = &sprite->material;
    SetSway(0);
}

void PlantInteraction::OnAreaEntered(Collider& other) {
    if (other.GetObject().tag != "Player") return;
    // Stopped first, or two routines would write the same parameter in turn; 0 means none has been
    // started yet.
    if (swayRoutine) StopRoutine(swayRoutine);
    swayRoutine = StartRoutine(SwayEffect());
}

float PlantInteraction::SwayValue() const { return material ? material->Get(swayProperty) : 0; }

void PlantInteraction::SetSway(float value) {
    if (material) material->Set(swayProperty, value);
}

Routine PlantInteraction::SwayEffect() {
    float timer = 0;
    while (timer < swayDuration) {
        timer += GetWorld().DeltaTime();
        // At a maxSway of 1 and a swayDuration of 0.5, a timer of 0.25 gives 0.5.
        SetSway(maxSway * std::clamp(timer / swayDuration, 0.0f, 1.0f));
        co_await NextFrame();
    }
    timer = 0;
    while (timer < swayDuration) {
        timer += GetWorld().DeltaTime();
        SetSway(maxSway * (1 - std::clamp(timer / swayDuration, 0.0f, 1.0f)));
        co_await NextFrame();
    }
    // With a swayDuration of 0 both loops are skipped, and this still leaves the plant at rest.
    SetSway(0);
}

} // namespace ff
