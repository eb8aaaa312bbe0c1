#pragma once

#include "engine/animation/easing.h"
#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"

#include <functional>
#include <memory>
#include <vector>

namespace ff {

class Object;

namespace detail {
/// One running tween or delayed call, owned by the tween system.
struct TweenState {
    Handle target;          // the tween dies with it; empty for a tween that belongs to nothing
    bool hasTarget = false; //
    float duration = 0;     // seconds
    float delay = 0;        // seconds before the start value is read
    float elapsed = 0;      // seconds since creation, delay included
    Ease ease = DefaultEase;
    bool realTime = false; // counts real seconds, ignoring the time scale
    bool started = false;
    bool finished = false;
    std::function<void()> begin;      // reads the start value
    std::function<void(float)> apply; // writes the value for an eased amount
    std::function<void()> onStart;    // after the delay, once the start value is read
    std::function<void()> onComplete; // after the last value was written
};
} // namespace detail

/// A handle to a tween, for setting it up right after it was made and for stopping it later. It goes empty
/// when the tween completes, is killed, or loses its target.
class Tween {
public:
    Tween() = default;
    Tween& Delay(float seconds);
    Tween& SetEase(Ease ease);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    /// Counts real time, so that it runs on while the game is paused.
    Tween& RealTime(bool ignoreTimeScale = true);
    /// Stops it where it is, without its completion callback.
    void Kill();
    bool Alive() const;

private:
    friend class TweenSystem;
    explicit Tween(const std::shared_ptr<detail::TweenState>& tween) : state(tween) {}
    detail::TweenState* Live() const;
    std::weak_ptr<detail::TweenState> state;
};

/// Runs every tween and timed call once a frame, after routines and before animators. A tween reads its start
/// value when its delay is over, runs on while its target is inactive, and is dropped, silently, when its
/// target is removed.
class TweenSystem : public WorldSystem {
public:
    explicit TweenSystem(World& owner) : world(owner) {}

    /// Eases a value from what `get` returns once the delay is over to `to`, writing it through `set`. V is
    /// float, int (rounded), Vec2 or Colour.
    template <typename V>
    Tween To(Handle target, std::function<V()> get, std::function<void(V)> set, V to, float duration);
    /// Calls `callback` after `delay` seconds of real time (or game time, when `realTime` is false). With a
    /// target, the call is dropped if the target is removed first.
    Tween Call(float delay, std::function<void()> callback, bool realTime = true, Handle target = {});

    // Shortcuts on scene objects.
    Tween Move(Object& object, Vec2 to, float duration); // local position
    Tween Scale(Object& object, Vec2 to, float duration);
    Tween Scale(Object& object, float to, float duration) { return Scale(object, Vec2(to, to), duration); }
    /// Shakes the local position about where it was, dying away, and puts it back at the end.
    Tween Shake(Object& object, float duration, Vec2 strength, float shakesPerSecond = 10);

    /// Kills every tween on the target (without completion callbacks); returns how many there were.
    int Kill(Handle target);
    int Count() const;

    void LateUpdate(float dt, float realDt) override;

private:
    Tween Add(std::shared_ptr<detail::TweenState> tween);
    /// Advances one tween; false once it is over.
    bool Advance(detail::TweenState& tween, float dt);

    World& world;
    std::vector<std::shared_ptr<detail::TweenState>> tweens;
    std::vector<std::shared_ptr<detail::TweenState>> added; // made while the tweens ran
    bool running = false;
};

namespace detail {
inline float Mix(float a, float b, float t) { return Lerp(a, b, t); }
inline Vec2 Mix(Vec2 a, Vec2 b, float t) { return Lerp(a, b, t); }
inline Colour Mix(const Colour& a, const Colour& b, float t) { return Lerp(a, b, t); }
inline int Mix(int a, int b, float t) { return static_cast<int>(std::lround(Lerp(float(a), float(b), t))); }
} // namespace detail

template <typename V>
Tween TweenSystem::To(Handle target, std::function<V()> get, std::function<void(V)> set, V to,
                      float duration) {
    auto tween = std::make_shared<detail::TweenState>();
    tween->target = target;
    tween->hasTarget = target != Handle{};
    tween->duration = std::max(duration, 0.0f);
    auto from = std::make_shared<V>();
    tween->begin = [from, get = std::move(get)] { *from = get(); };
    tween->apply = [from, to, set = std::move(set)](float amount) { set(detail::Mix(*from, to, amount)); };
    return Add(std::move(tween));
}

} // namespace ff
