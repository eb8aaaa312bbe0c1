#include "game/common/TravelFadeCycle.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/PlatformRiding.h"
#include "game/player/Player.h"

#include <algorithm>

namespace ff {

Routine TravelFadeCycle::Run(World& world) {
    for (;;) {
        Vec2 target = pointB->Position(); // taken once, as each leg begins
        for (;;) {
            Vec2 toTarget = target - body->GetObject().Position();
            if (Length(toTarget) <= ArrivalDistance) break;
            body->SetVelocity(Normalized(toTarget) * speed);
            co_await NextFrame();
        }
        body->SetVelocity({0, 0});
        co_await Seconds(stopDuration);
        // Fade out, back to A, fade in. Each fade's first step comes at once, so the alpha put back at A is
        // replaced within the same frame by the first of the fade-in.
        for (float elapsed = 0, from = sprite->colour.a; elapsed < fadeTime; co_await NextFrame()) {
            elapsed += world.DeltaTime();
            SetAlpha(from + (0 - from) * std::clamp(elapsed / fadeTime, 0.0f, 1.0f));
        }
        SetAlpha(0);
        LeaveRidersBehind();
        body->GetObject().SetPosition(pointA->Position());
        body->SetVelocity({0, 0});
        SetAlpha(originalAlpha);
        for (float elapsed = 0; elapsed < fadeTime; co_await NextFrame()) {
            elapsed += world.DeltaTime();
            SetAlpha(originalAlpha * std::clamp(elapsed / fadeTime, 0.0f, 1.0f));
        }
        SetAlpha(originalAlpha);
    }
}

void TravelFadeCycle::SetAlpha(float alpha) { sprite->colour.a = alpha; }

// A player riding the mover stays where it faded rather than jumping back to A with it.
void TravelFadeCycle::LeaveRidersBehind() {
    Object& mover = body->GetObject();
    while (Player* rider = mover.GetInChildren<Player>()) LetGo(*rider, *rider->GetObject().Parent());
}

} // namespace ff
