#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace ff {

/// What a suspended routine waits for.
struct Wait {
    enum class Kind { Frame, GameSeconds, RealSeconds, Condition };
    Kind kind = Kind::Frame;
    float remaining = 0;
    std::function<bool()> condition;
};

/// A resumable routine: a C++20 coroutine that belongs to a component and dies with it, or when its object is
/// deactivated. Start one with Component::StartRoutine; its first step runs inside that call.
class Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr failure;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }
    Handle Release() { return std::exchange(handle, {}); }

private:
    Handle handle;
};

namespace detail {
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
} // namespace detail

/// Waits for this many seconds of game time (stands still while paused).
inline detail::WaitAwaiter Seconds(float seconds) { return {{Wait::Kind::GameSeconds, seconds, {}}}; }
/// Waits for this many seconds of real time.
inline detail::WaitAwaiter RealSeconds(float seconds) { return {{Wait::Kind::RealSeconds, seconds, {}}}; }
/// Waits until the next frame.
inline detail::WaitAwaiter NextFrame() { return {{Wait::Kind::Frame, 0, {}}}; }
/// Waits until the condition holds, tested once a frame.
inline detail::WaitAwaiter Until(std::function<bool()> condition) {
    return {{Wait::Kind::Condition, 0, std::move(condition)}};
}

} // namespace ff
