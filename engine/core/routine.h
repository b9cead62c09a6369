#pragma once
// Routines: C++20 coroutines owned by a component. A routine runs its first part at once,
// inside the call that starts it, and can wait one frame, seconds of game time, or a Future
// that another service completes. It ends with its component's object (deactivation or
// destroy) and with its scene, and never resumes on a freed object.
//
//   engine::Routine Blink() { for (;;) { flip(); co_await engine::waitSeconds(0.5f); } }
//   startRoutine(Blink());

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

class Component;

enum class WaitKind { None, NextFrame, GameSeconds, Future };

// What a suspended routine waits for. Lives in the coroutine's promise.
struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double resumeAt = 0;                  // game time, for GameSeconds
    int64_t resumeFrame = 0;              // for NextFrame
    std::shared_ptr<bool> futureReady;    // for Future
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        bool finished = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Identifies a started routine, to stop it one by one.
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

namespace detail {
// Filled in by the scheduler; read by the awaiters.
double currentGameTime();
int64_t currentFrame();
}  // namespace detail

// co_await engine::nextFrame(): resumes in the routine phase of the next frame.
struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {WaitKind::NextFrame, 0, detail::currentFrame() + 1, nullptr};
    }
    void await_resume() const noexcept {}
};
inline NextFrameAwaiter nextFrame() { return {}; }

// co_await engine::waitSeconds(s): resumes once s seconds of game (scaled) time have passed.
struct WaitSecondsAwaiter {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {WaitKind::GameSeconds, detail::currentGameTime() + seconds, 0, nullptr};
    }
    void await_resume() const noexcept {}
};
inline WaitSecondsAwaiter waitSeconds(float seconds) { return {seconds}; }

// A value that arrives later, completed on the game thread by a service (a web answer).
template <class T>
class Future {
public:
    struct State {
        std::shared_ptr<bool> ready = std::make_shared<bool>(false);
        std::optional<T> value;
    };

    Future() : state_(std::make_shared<State>()) {}
    bool ready() const { return *state_->ready; }
    const T& value() const { return *state_->value; }

    // The completing side.
    void complete(T value) const {
        state_->value = std::move(value);
        *state_->ready = true;
    }

    bool await_ready() const noexcept { return ready(); }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {WaitKind::Future, 0, 0, state_->ready};
    }
    T await_resume() const { return *state_->value; }

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
