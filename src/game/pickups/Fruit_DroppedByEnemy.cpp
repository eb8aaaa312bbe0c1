#include "game/pickups/Fruit_DroppedByEnemy.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ff {

void Fruit_DroppedByEnemy::Start() {
    rb = GetObject().GetInParent<Body>();
    StartRoutine(BlinkImage());
    if (dropDirection.empty()) return;
    int count = static_cast<int>(dropDirection.size());
    Vec2 direction = dropDirection[GetWorld().GetRandom().Range(0, count)];
    if (Body* body = rb.Get()) body->SetVelocity(direction * force);
}

Routine Fruit_DroppedByEnemy::BlinkImage() {
    canBeCollected = false;
    if (Animator* animator = anim.Get()) animator->speed = 0;
    ShowDim();
    co_await Seconds(0.1f);
    ShowLit();
    co_await Seconds(0.1f);
    ShowDim();
    co_await Seconds(0.1f);
    ShowLit();
    canPickUp = true; // 0.3 s in
    co_await Seconds(0.1f);
    ShowDim();
    co_await Seconds(0.2f);
    ShowLit();
    co_await Seconds(0.2f);
    ShowDim();
    co_await Seconds(0.1f);
    ShowLit();
    if (Animator* animator = anim.Get()) animator->speed = 1;
    canBeCollected = true; // 0.9 s in
}

} // namespace ff
