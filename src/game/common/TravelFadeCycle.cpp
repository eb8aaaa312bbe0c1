#include "game/common/TravelFadeCycle.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/PlatformRiding.h"
#include "game/player/Player.h"

#include <algorithm>

namespace ff {

namespace {
constexpr float ShortestDirection = 0.00001f; // units: a shorter way to go gives no direction
}

void TravelFadeCycle::FadeChildrenToo() {
    children.clear();
    std::vector<Sprite*> sprites;
    body->GetObject().GetAllInChildren(sprites);
    for (Sprite* each : sprites)
        if (each != sprite.Get()) children.emplace_back(each, each->colour.a);
}

Routine TravelFadeCycle::Run(World& world) {
    for (;;) {
        Vec2 target = pointB.Position(); // taken once, as each leg begins
        for (;;) {
            Vec2 toTarget = target - body->GetObject().Position();
            if (Length(toTarget) <= ArrivalDistance) break;
            float length = Length(toTarget);
            body->SetVelocity(length <= ShortestDirection ? Vec2{0, 0} : toTarget / length * speed);
            co_await NextFrame();
        }
        body->SetVelocity({0, 0});
        if (onArrived) onArrived();
        co_await Seconds(stopDuration);
        // Each fade's first step comes at once; a fade time of 0 or less sets its end alpha at once.
        for (float elapsed = 0, from = Alpha(); elapsed < fadeTime; co_await NextFrame()) {
            elapsed += world.DeltaTime();
            SetAlpha(FadeAt(from, 0, elapsed));
        }
        SetAlpha(0);
        LeaveRidersBehind();
        body->GetObject().SetPosition(pointA.Position());
        body->SetVelocity({0, 0});
        // Replaced within this same frame by the first step of the fade-in.
        SetAlpha(originalAlpha);
        for (float elapsed = 0; elapsed < fadeTime; co_await NextFrame()) {
            elapsed += world.DeltaTime();
            SetAlpha(FadeAt(0, originalAlpha, elapsed));
        }
        SetAlpha(originalAlpha);
        if (onReturned) onReturned();
    }
}

float TravelFadeCycle::FadeAt(float startAlpha, float endAlpha, float elapsed) const {
    return startAlpha + (endAlpha - startAlpha) * std::clamp(elapsed / fadeTime, 0.0f, 1.0f);
}

float TravelFadeCycle::Alpha() const { return sprite ? sprite->colour.a : 1; }

void TravelFadeCycle::SetAlpha(float alpha) {
    if (Sprite* own = sprite.Get()) own->colour.a = alpha;
    float share = originalAlpha > 0 ? alpha / originalAlpha : 0;
    for (auto& [child, own] : children)
        if (Sprite* each = child.Get()) each->colour.a = own * share;
}

// A player riding the mover stays where it faded rather than jumping back to A with it.
void TravelFadeCycle::LeaveRidersBehind() {
    Object& mover = body->GetObject();
    while (Player* rider = mover.GetInChildren<Player>()) LetGo(*rider, *rider->GetObject().Parent());
}

} // namespace ff
