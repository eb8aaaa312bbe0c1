/*
 * Chases the player inside the haunted area, switching between a present and an absent phase on
 * two counters. Update flips aggresive at the moment of the switch and sets an animator trigger,
 * while shown changes only when the Appear and Disappear events run, so the two flags can differ
 * during a fade.
 */
#include "game/enemies/Enemy_Ghost.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ff {

namespace {
constexpr int HighestRise = 6; // whole units above the player where it may come back
} // namespace

void Enemy_Ghost::Start() {
    Enemy::Start();
    aggresive = true;  // it starts present
    invincible = true; // for good: only a hit that passes armour reaches it
}

void Enemy_Ghost::Update(float dt) {
    GhostAreaBounds* area = areaBounds.Get();
    Object* target = player.Get();
    if (!isActive || !target || !area || !area->playerInside()) return; // frozen, counters and all
    activeTimeCounter -= dt;
    idleTimeCounter -= dt;
    // Needs both flags: it stands still while fading in, until Appear has run, and stops once the
    // fade-out begins.
    if (activeTimeCounter > 0 && aggresive && shown)
        GetObject().SetPosition(MoveTowards(GetObject().Position(), target->Position(), speed * dt));
    // One test serves both phases, since the counter of the other phase is already below zero.
    // With an idleTime of 2 it fades out after its active time, then returns 2 seconds later.
    if (activeTimeCounter < 0 && idleTimeCounter < 0) {
        if (aggresive) {
            if (anim) anim->SetTrigger("disappear");
            aggresive = false;
            idleTimeCounter = idleTime;
        } else {
            ChoosePostion();
            if (anim) anim->SetTrigger("appear");
            aggresive = true;
            activeTimeCounter = activeTime;
        }
    }
    FlipController();
}

void Enemy_Ghost::ChoosePostion() {
    Object* target = player.Get();
    // With no offsets it reappears where it vanished.
    if (!target || xOffset.empty()) return;
    auto& random = GetWorld().GetRandom();
    float dx = xOffset[static_cast<size_t>(random.Range(0, static_cast<int>(xOffset.size())))];
    // The upper bound is exclusive, so the rise is a whole number from 0 to 6.
    float dy = static_cast<float>(random.Range(0, HighestRise + 1));
    GetObject().SetPosition(target->Position() + Vec2(dx, dy));
}

// Always faces the player.
void Enemy_Ghost::FlipController() {
    Object* target = player.Get();
    if (!target) return;
    float x = GetObject().Position().x, playerX = target->Position().x;
    if ((facingDirection == -1 && x < playerX) || (facingDirection == 1 && x > playerX)) Flip();
}

// Faded out, it is harmless.
void Enemy_Ghost::OnDamageAreaEntered(Collider& other) {
    if (aggresive) Enemy::OnDamageAreaEntered(other);
}

void Enemy_Ghost::Appear() { ShowDrawing(true); }
void Enemy_Ghost::Disappear() { ShowDrawing(false); }

void Enemy_Ghost::ShowDrawing(bool show) {
    shown = show;
    for (Sprite* sprite : sr) sprite->SetEnabled(show);
}

} // namespace ff
