#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace Engine {

/// When a waiting routine goes on.
struct Wake {
    enum class Kind { GameTime, RealTime, EndOfFrame };

    Kind kind = Kind::GameTime;
    double at = 0;
};

/// A coroutine that a component runs with `StartRoutine`. It may `co_await` the waits below, or another routine.
/// Take parameters by value, and never make a capturing lambda a routine: its captures end before the routine does.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        promise_type* outermost = this;
        Handle caller;
        // Only the outermost routine's are used:
        Handle innermost = Handle::from_promise(*this);
        Wake wake;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool done() const { return !handle_ || handle_.done(); }
    const Wake& wake() const { return handle_.promise().wake; }
    /// Runs to the next wait.
    void Resume() { handle_.promise().innermost.resume(); }

    bool await_ready() const { return done(); }
    Handle await_suspend(Handle caller);
    void await_resume() {}

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// What a routine awaits.
struct [[nodiscard]] Wait : std::suspend_always {
    Wake wake;

    void await_suspend(Routine::Handle waiting) const { waiting.promise().outermost->wake = wake; }
};

// These three last at least until the next frame. Only the first depends on the time scale.
Wait WaitForSeconds(float seconds);
Wait WaitForRealSeconds(float seconds);
Wait NextFrame();

/// Goes on once this frame has been drawn.
Wait EndOfFrame();

/// Names a started routine; it stays harmless after the routine has ended.
struct RoutineHandle {
    std::uint64_t id = 0;
};

}  // namespace Engine
