/*
 * Runs a lost fruit's blink and drift side by side: the routine flips the horizontal speed while
 * Update applies it each frame. Touches reach the base class only once the routine has set
 * canPickUp.
 */
#include "game/pickups/Fruit_Droped_ByPlayer.h"

#include "engine/scene/object.h"

#include <iterator>

namespace ff {

void Fruit_Droped_ByPlayer::Start() { StartRoutine(BlinkImage()); }

void Fruit_Droped_ByPlayer::Update(float dt) { GetObject().SetPosition(GetObject().Position() + speed * dt); }

void Fruit_Droped_ByPlayer::OnAreaEntered(Collider& other) {
    if (canPickUp) Fruit_Item::OnAreaEntered(other);
}

void Fruit_Droped_ByPlayer::ShowDim() {
    if (Sprite* look = sr.Get()) look->colour = transperentColor;
}

void Fruit_Droped_ByPlayer::ShowLit() {
    if (Sprite* look = sr.Get()) look->colour = Colour{1, 1, 1, 1};
}

Routine Fruit_Droped_ByPlayer::BlinkImage() {
    // Dim and lit by turns, slower toward the end, reversing the sideways drift at every change: 1.4 s.
    static constexpr float Waits[] = {0.1f, 0.1f, 0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f};
    canBeCollected = false;
    if (Animator* animator = anim.Get()) animator->speed = 0;
    for (size_t step = 0; step < std::size(Waits); ++step) {
        if (step % 2 == 0)
            ShowDim();
        else
            ShowLit();
        // Eight flips over paired waits cancel out: with speed.x at 2 the fruit goes 0.2 left, 0.2
        // right and so on, ending about where it began.
        speed.x = -speed.x;
        co_await Seconds(Waits[step]);
    }
    // Only the sideways part stops; speed.y goes on moving the fruit.
    speed.x = 0;
    if (Animator* animator = anim.Get()) animator->speed = 1;
    canPickUp = true;
    canBeCollected = true;
}

} // namespace ff
