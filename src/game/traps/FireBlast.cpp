#include "game/traps/FireBlast.h"

#include "engine/animation/animator.h"
#include "engine/base/debug_draw.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/RangeCheck.h"
#include "game/core/AudioManager.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace ff {

namespace {
constexpr float ArrivalDistance = 0.1f; // units from the end at which the blast counts as there
constexpr float ShortestDirection = 0.00001f;
constexpr const char* FireDown = "fireDown";

Vec2 Normalised(Vec2 v) {
    float length = glm::length(v);
    return length <= ShortestDirection ? Vec2{0, 0} : v / length;
}
} // namespace

void FireBlast::Awake() { anim = GetObject().Get<Animator>(); }

void FireBlast::Update(float /*dt*/) {
    playerInRange = AnyWithin(GetWorld(), GetObject().Position(), checkRadius, whatIsPlayer);
}

void FireBlast::Initialize(Vec2 start, Vec2 end, float moveSpeed, float fadeDuration, float stopTime) {
    pointA = start;
    pointB = end;
    speed = moveSpeed;
    fadeTime = fadeDuration;
    stopDuration = stopTime;
    Object& self = GetObject();
    spriteRenderer = self.Get<Sprite>();
    rb = self.Get<Body>();
    if (Body* body = rb.Get()) body->SetGravityScale(0);
    originalAlpha = spriteRenderer ? spriteRenderer->colour.a : 1;
    childSprites.clear();
    std::vector<Sprite*> sprites;
    self.GetAllInChildren(sprites);
    for (Sprite* sprite : sprites)
        if (sprite != spriteRenderer.Get()) childSprites.emplace_back(sprite, sprite->colour.a);
    self.SetPosition(pointA);
    StartRoutine(MoveToPointB());
}

void FireBlast::PlaySFX(int sfxToPlay) {
    if (playerInRange) AudioManager::instance()->PlaySFX(sfxToPlay);
}

float FireBlast::Alpha() const { return spriteRenderer ? spriteRenderer->colour.a : 1; }

void FireBlast::SetVelocity(Vec2 velocity) {
    if (Body* body = rb.Get()) body->SetVelocity(velocity);
}

Routine FireBlast::MoveToPointB() {
    Vec2 target = pointB;
    while (glm::distance(GetObject().Position(), target) > ArrivalDistance) {
        SetVelocity(Normalised(target - GetObject().Position()) * speed);
        co_await NextFrame();
    }
    SetVelocity({0, 0});
    if (Animator* animator = anim.Get()) animator->SetBool(FireDown, true);
    co_await Seconds(stopDuration);
    StartRoutine(FadeOutAndReset());
}

float FireBlast::FadeAt(float from, float to, float elapsed) const {
    return from + (to - from) * std::min(1.0f, elapsed / fadeTime);
}

Routine FireBlast::FadeOutAndReset() {
    float from = Alpha();
    for (float elapsed = 0; elapsed < fadeTime; co_await NextFrame()) {
        elapsed += GetWorld().DeltaTime();
        SetAlpha(FadeAt(from, 0, elapsed));
    }
    SetAlpha(0);
    GetObject().SetPosition(pointA);
    SetVelocity({0, 0});
    for (float elapsed = 0; elapsed < fadeTime; co_await NextFrame()) {
        elapsed += GetWorld().DeltaTime();
        SetAlpha(FadeAt(0, originalAlpha, elapsed));
    }
    SetAlpha(originalAlpha);
    if (Animator* animator = anim.Get()) animator->SetBool(FireDown, false);
    StartRoutine(MoveToPointB());
}

void FireBlast::SetAlpha(float alpha) {
    if (Sprite* sprite = spriteRenderer.Get()) sprite->colour.a = alpha;
    float share = originalAlpha > 0 ? alpha / originalAlpha : 0;
    for (auto& [child, own] : childSprites)
        if (Sprite* sprite = child.Get()) sprite->colour.a = own * share;
}

void FireBlast::DrawOutlines(DebugDraw& draw) const {
    draw.Circle(GetObject().Position(), checkRadius, Colour{1, 0, 0, 1});
    draw.Line(pointA, pointB, Colour{1, 0.5f, 0, 1});
}

} // namespace ff
