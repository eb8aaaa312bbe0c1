/*
 * Steps tweens once a frame and gives out handles for setting them up or stopping them. A handle
 * holds only a weak pointer to state that the system's lists own, so its setters do nothing once
 * the tween is finished or freed. The factory methods fill that state with callbacks and pass it
 * to Add; LateUpdate then feeds frame time to Advance, which runs begin, apply and completion in
 * that order. Ending a tween just marks it finished, and the sweep at the end of LateUpdate drops
 * it.
 */
#include "engine/animation/tween.h"

#include "engine/scene/object.h"

#include <algorithm>

namespace ff {

namespace {
constexpr float ShakeWobble = 1.37f; // y shakes at another rate than x, so the path is no line
// Seconds a tween may fall short of its end and still count as there: frame times added up drift a little,
// and a tween of one second should end on the sixtieth frame.
constexpr float TimeSlack = 1e-5f;
} // namespace

// The lock ends with this call, so the raw pointer is good only while the system's list holds the
// tween: use it at once and don't store it.
detail::TweenState* Tween::Live() const {
    auto tween = state.lock();
    return tween && !tween->finished ? tween.get() : nullptr;
}

// Elapsed time runs from creation, so a delay set some frames later still counts from creation,
// not from this call.
Tween& Tween::Delay(float seconds) {
    if (auto* tween = Live()) tween->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* tween = Live()) tween->ease = ease;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto* tween = Live()) tween->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* tween = Live()) tween->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::RealTime(bool ignoreTimeScale) {
    if (auto* tween = Live()) tween->realTime = ignoreTimeScale;
    return *this;
}

void Tween::Kill() {
    if (auto* tween = Live()) tween->finished = true;
}

// The target is checked too, because a tween whose target is gone isn't marked finished until the
// next LateUpdate.
bool Tween::Alive() const {
    auto* tween = Live();
    return tween && (!tween->hasTarget || Slots::Resolve(tween->target));
}

// Tweens made by a callback during LateUpdate wait in the second list, so they get their first
// step next frame.
Tween TweenSystem::Add(std::shared_ptr<detail::TweenState> tween) {
    Tween handle(tween);
    (running ? added : tweens).push_back(std::move(tween));
    return handle;
}

// Duration stays 0 and there is no apply, so the call completes on the first step past its delay:
// at 60 frames a second, a delay of 0.5 fires on the 30th frame.
Tween TweenSystem::Call(float delay, std::function<void()> callback, bool realTime, Handle target) {
    auto tween = std::make_shared<detail::TweenState>();
    tween->target = target;
    tween->hasTarget = target != Handle{};
    tween->delay = std::max(delay, 0.0f);
    tween->realTime = realTime;
    tween->onComplete = std::move(callback);
    return Add(std::move(tween));
}

Tween TweenSystem::Move(Object& object, Vec2 to, float duration) {
    // The lambdas keep a raw pointer, which relies on Advance resolving the target's handle before
    // it calls them.
    Object* at = &object;
    return To<Vec2>(
        object.SlotHandle(), [at] { return at->LocalPosition(); }, [at](Vec2 p) { at->SetLocalPosition(p); },
        to, duration);
}

Tween TweenSystem::Scale(Object& object, Vec2 to, float duration) {
    Object* at = &object;
    return To<Vec2>(
        object.SlotHandle(), [at] { return at->LocalScale(); }, [at](Vec2 s) { at->SetLocalScale(s); }, to,
        duration);
}

Tween TweenSystem::Shake(Object& object, float duration, Vec2 strength, float shakesPerSecond) {
    auto tween = std::make_shared<detail::TweenState>();
    tween->target = object.SlotHandle();
    tween->hasTarget = true;
    tween->duration = std::max(duration, 0.0f);
    // Both the wobble and the fade run on t, so an eased t would make the shaking speed up or slow
    // down.
    tween->ease = Ease::Linear;
    auto origin = std::make_shared<Vec2>();
    Object* at = &object;
    tween->begin = [origin, at] { *origin = at->LocalPosition(); };
    // The total angle of the x wobble: 10 shakes a second for 0.5 seconds gives 10 pi, or five
    // full swings.
    float turns = shakesPerSecond * tween->duration * 2 * Pi;
    tween->apply = [origin, at, strength, turns](float t) {
        float fade = 1 - t;
        Vec2 offset{std::sin(t * turns) * strength.x, std::cos(t * turns * ShakeWobble) * strength.y};
        at->SetLocalPosition(t >= 1 ? *origin : *origin + offset * fade);
    };
    return Add(std::move(tween));
}

// Only marks the tweens, so a callback may call it while LateUpdate walks the list.
int TweenSystem::Kill(Handle target) {
    int killed = 0;
    for (auto* list : {&tweens, &added})
        for (auto& tween : *list)
            if (tween->hasTarget && tween->target == target && !tween->finished) {
                tween->finished = true;
                ++killed;
            }
    return killed;
}

int TweenSystem::Count() const {
    auto live = [](auto& tween) { return !tween->finished; };
    return static_cast<int>(std::count_if(tweens.begin(), tweens.end(), live) +
                            std::count_if(added.begin(), added.end(), live));
}

bool TweenSystem::Advance(detail::TweenState& tween, float dt) {
    if (tween.finished) return false;
    if (tween.hasTarget && !Slots::Resolve(tween.target)) return false;
    tween.elapsed += dt;
    if (tween.elapsed < tween.delay - TimeSlack) return true;
    if (!tween.started) {
        tween.started = true;
        if (tween.begin) world.Guard("tween start", nullptr, tween.begin);
        if (tween.onStart) world.Guard("tween start", nullptr, tween.onStart);
        if (tween.finished) return false; // killed by its own start callback
    }
    // With delay 1 and duration 2, an elapsed time of 1.5 gives 0.5 played and a progress of 0.25.
    float played = tween.elapsed - tween.delay;
    bool done = played >= tween.duration - TimeSlack;
    // With duration 0, a played time of 0 is already done, so the division is skipped.
    float progress = done ? 1 : played / tween.duration;
    if (tween.apply) {
        float amount = Evaluate(tween.ease, progress);
        world.Guard("tween", nullptr, [&] { tween.apply(amount); });
    }
    // The setter may have killed this tween; it then ends here without its completion callback.
    if (!done || tween.finished) return !tween.finished;
    // Marked before the callback runs, so inside it the tween's own handle is already dead and
    // Kill on the target doesn't count it.
    tween.finished = true;
    if (tween.onComplete) world.Guard("tween completion", nullptr, tween.onComplete);
    return false;
}

void TweenSystem::LateUpdate(float dt, float realDt) {
    running = true;
    // Index by index: a callback may kill other tweens, which only marks them.
    for (size_t i = 0; i < tweens.size(); ++i) {
        auto tween = tweens[i]; // a callback may not free it under us
        if (!Advance(*tween, tween->realTime ? realDt : dt)) tween->finished = true;
    }
    running = false;
    std::erase_if(tweens, [](auto& tween) { return tween->finished; });
    // A waiting tween that was already killed moves over as well; Count ignores it and the next
    // sweep removes it.
    for (auto& tween : added) tweens.push_back(std::move(tween));
    added.clear();
}

} // namespace ff
