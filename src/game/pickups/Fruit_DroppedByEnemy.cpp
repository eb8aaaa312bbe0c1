/*
 * Launches a thrown fruit through the body found at or above it, while the inherited Update adds
 * its drift. Its own blink replaces the base one and opens two gates at different times, first
 * touch, then collection. Below the kill line the fruit is removed.
 */
#include "game/pickups/Fruit_DroppedByEnemy.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/KillLine.h"

namespace ff {

void Fruit_DroppedByEnemy::Start() {
    rb = GetObject().GetInParent<Body>();
    killLine = KillLine(GetWorld());
    // Started before the early return, so a fruit without directions still becomes catchable. The
    // base Start is not called, as it would start a second blink.
    StartRoutine(BlinkImage());
    if (dropDirection.empty()) return;
    int count = static_cast<int>(dropDirection.size());
    Vec2 direction = dropDirection[GetWorld().GetRandom().Range(0, count)];
    if (Body* body = rb.Get()) body->SetVelocity(direction * force);
}

void Fruit_DroppedByEnemy::Update(float dt) {
    Fruit_Droped_ByPlayer::Update(dt);
    // Without a kill line there is no removal here. With one at -10, a fruit at exactly -10 stays.
    if (!killLine || GetObject().Position().y >= *killLine) return;
    // Thrown over a pit it would fall for ever: the ball it rides goes with it.
    Body* body = rb.Get();
    GetWorld().Remove(body ? body->GetObject() : GetObject());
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
