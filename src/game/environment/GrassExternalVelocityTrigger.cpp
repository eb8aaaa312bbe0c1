/*
 * Bends one grass blade by writing the player's scaled horizontal speed into its sprite's
 * material. Start looks up the player, the patch's controller and the material, and reads the
 * resting bend that both eases work from. The area events then compare the speed with the
 * controller's threshold: crossing it starts an ease in or out, and a fast player sets the bend
 * directly while neither runs. Each routine raises its own flag so that the events can tell an
 * ease is under way.
 */
#include "game/environment/GrassExternalVelocityTrigger.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/PlayerManager.h"
#include "game/environment/GrassVelocityController.h"

#include <algorithm>
#include <cmath>

namespace ff {

void GrassExternalVelocityTrigger::Start() {
    UpdatePlayerReference();
    grassVelocityController = GetObject().GetInParent<GrassVelocityController>();
    // Points into the sprite component, so it must not outlive it; with no sprite it stays null
    // and the blade is never bent.
    if (Sprite* sprite = GetObject().Get<Sprite>()) material = &sprite->material;
    // Read before this trigger has bent the blade, since both eases take this value as rest.
    if (material && grassVelocityController)
        startingVelocity = material->Get(grassVelocityController->InfluenceName());
}

void GrassExternalVelocityTrigger::UpdatePlayerReference() {
    Object* found = nullptr;
    if (PlayerManager* manager = PlayerManager::instance().Get()) found = manager->currentPlayer.Get();
    // The tag search covers a missing manager as well as one whose player is unset or being
    // removed.
    if (!found || found->IsBeingRemoved()) found = GetWorld().FindByTag("Player");
    player = found;
    rb = found ? found->Get<Body>() : nullptr;
}

bool GrassExternalVelocityTrigger::IsPlayer(const Collider& other) {
    Object* current = player.Get();
    if (!current || current->IsBeingRemoved()) {
        UpdatePlayerReference();
        current = player.Get();
    }
    // Compares whole objects, so a collider on a child of the player does not count.
    return current && &other.GetObject() == current;
}

// Keeps its sign, so running left bends the blade the other way; vertical speed is ignored.
float GrassExternalVelocityTrigger::PlayerSpeed() const {
    const Body* body = rb.Get();
    return body ? body->Velocity().x : 0;
}

float GrassExternalVelocityTrigger::Influence() const {
    const GrassVelocityController* controller = grassVelocityController.Get();
    return material && controller ? material->Get(controller->InfluenceName()) : 0;
}

void GrassExternalVelocityTrigger::SetInfluence(float value) {
    GrassVelocityController* controller = grassVelocityController.Get();
    if (material && controller) controller->InfluenceGrass(*material, value);
}

void GrassExternalVelocityTrigger::OnAreaEntered(Collider& other) {
    const GrassVelocityController* controller = grassVelocityController.Get();
    if (!controller || !IsPlayer(other)) return;
    float speed = PlayerSpeed();
    if (!easeInCoroutineRunning && std::abs(speed) > std::abs(controller->VelocityThreshold))
        StartRoutine(EaseIn(speed * controller->ExternalInfluenceStrngth));
}

// The first rule that holds: slowed down, sped up, or following the speed while no ease runs.
void GrassExternalVelocityTrigger::OnAreaStay(Collider& other) {
    const GrassVelocityController* controller = grassVelocityController.Get();
    if (!controller || !IsPlayer(other)) return;
    float v = std::abs(PlayerSpeed()), last = std::abs(velocityLastFrame);
    float threshold = std::abs(controller->VelocityThreshold);
    // At a strength of 0.25, a speed of 8 gives a bend of 2 and a speed of -8 gives -2.
    float bend = PlayerSpeed() * controller->ExternalInfluenceStrngth;
    // Looks for the step that crosses the threshold: at a threshold of 5, going from 8 to 3 starts
    // the ease out, and staying at 3 does not start it again.
    if (last > threshold && v < threshold)
        StartRoutine(EaseOut());
    else if (last < threshold && v > threshold)
        StartRoutine(EaseIn(bend));
    else if (!easeInCoroutineRunning && !easeOutCoroutineRunning && v > threshold)
        SetInfluence(bend);
    velocityLastFrame = PlayerSpeed();
}

void GrassExternalVelocityTrigger::OnAreaExited(Collider& other) {
    if (grassVelocityController && IsPlayer(other)) StartRoutine(EaseOut());
}

// From the resting bend, whatever the blade shows now.
Routine GrassExternalVelocityTrigger::EaseIn(float XVelocity) {
    easeInCoroutineRunning = true;
    float duration = grassVelocityController->EaseIntime;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += GetWorld().DeltaTime();
        float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // From rest at 0 to a target of 2, half the duration gives 1; the clamp makes the last
        // pass land on the target.
        SetInfluence(startingVelocity + (XVelocity - startingVelocity) * t);
        co_await NextFrame();
    }
    easeInCoroutineRunning = false;
}

Routine GrassExternalVelocityTrigger::EaseOut() {
    easeOutCoroutineRunning = true;
    float duration = grassVelocityController->EaseOutTime;
    // Read once, before the loop overwrites it, because the way back to rest is measured from this
    // bend.
    float current = Influence();
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += GetWorld().DeltaTime();
        float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        SetInfluence(current + (startingVelocity - current) * t);
        co_await NextFrame();
    }
    easeOutCoroutineRunning = false;
}

} // namespace ff
