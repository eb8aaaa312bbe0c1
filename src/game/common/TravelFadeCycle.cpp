/*
 * Runs a body from A to B by velocity, then fades it out, puts it back at A and fades it in.
 * MoveToPointB and FadeOutAndReset each start the other on the owner as their last step, so
 * starting one keeps the cycle going. The routines and the fade step work on this struct in place,
 * so it must stay alive and unmoved while they run.
 */
#include "game/common/TravelFadeCycle.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/PlatformRiding.h"
#include "game/player/Player.h"

#include <algorithm>
#include <memory>

namespace ff {

namespace {
constexpr float ShortestDirection = 0.00001f; // units: a shorter way to go gives no direction
}

void TravelFadeCycle::FadeChildrenToo() {
    children.clear();
    std::vector<Sprite*> sprites;
    // Records the opacities of this moment, so call it before a fade has changed them.
    rb->GetObject().GetAllInChildren(sprites);
    for (Sprite* each : sprites)
        if (each != spriteRenderer.Get()) children.emplace_back(each, each->colour.a);
}

Routine TravelFadeCycle::MoveToPointB(Component& owner) {
    Vec2 target = pointB.Position(); // taken once, as the leg begins
    for (;;) {
        Vec2 toTarget = target - rb->GetObject().Position();
        float length = Length(toTarget);
        if (length <= ArrivalDistance) break;
        rb->SetVelocity(length <= ShortestDirection ? Vec2{0, 0} : toTarget / length * speed);
        co_await NextFrame();
    }
    rb->SetVelocity({0, 0});
    if (onArrived) onArrived();
    co_await Seconds(stopDuration);
    owner.StartRoutine(FadeOutAndReset(owner));
}

Routine TravelFadeCycle::FadeOutAndReset(Component& owner) {
    World& world = owner.GetWorld();
    co_await Fade(world, Alpha(), 0);
    // Has to come before the move, since children travel with their parent.
    LeaveRidersBehind();
    rb->GetObject().SetPosition(pointA.Position());
    rb->SetVelocity({0, 0});
    // Replaced within this same frame by the first step of the fade-in.
    SetAlpha(originalAlpha);
    co_await Fade(world, 0, originalAlpha);
    if (onReturned) onReturned();
    owner.StartRoutine(MoveToPointB(owner));
}

TravelFadeCycle::FadeWait TravelFadeCycle::Fade(World& world, float startAlpha, float endAlpha) {
    // Shared because step is copied into the wait: the first call below and the later ones must
    // count on the same time.
    auto elapsed = std::make_shared<float>(0.0f);
    auto step = [this, &world, elapsed, startAlpha, endAlpha] {
        // Tested before time is added, so a fadeTime of 0 ends on the first call and the exact end
        // value is set one call after the time is reached.
        if (*elapsed >= fadeTime) {
            SetAlpha(endAlpha);
            return true;
        }
        *elapsed += world.DeltaTime();
        SetAlpha(startAlpha + (endAlpha - startAlpha) * std::clamp(*elapsed / fadeTime, 0.0f, 1.0f));
        return false;
    };
    FadeWait wait;
    wait.done = step();
    wait.wait = {Wait::Kind::Condition, 0, step};
    return wait;
}

float TravelFadeCycle::Alpha() const { return spriteRenderer ? spriteRenderer->colour.a : 1; }

void TravelFadeCycle::SetAlpha(float alpha) {
    if (Sprite* own = spriteRenderer.Get()) own->colour.a = alpha;
    // With originalAlpha 0.8 and alpha 0.4 the share is 0.5, so a child of own opacity 0.6 shows
    // at 0.3.
    float share = originalAlpha > 0 ? alpha / originalAlpha : 0;
    for (auto& [child, own] : children)
        if (Sprite* each = child.Get()) each->colour.a = own * share;
}

// A player riding the mover stays where it faded rather than jumping back to A with it.
void TravelFadeCycle::LeaveRidersBehind() {
    // A rider is let go from its direct parent, which may be a child of the mover, so LetGo's test
    // passes and the search can move on.
    Object& mover = rb->GetObject();
    while (Player* rider = mover.GetInChildren<Player>()) LetGo(*rider, *rider->GetObject().Parent());
}

} // namespace ff
