#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

/// What a routine can `co_await`, besides another routine, a `RoutineHandle` and a tween.
/// Waits that fall due together resume in the order in which they began.
class Wait {
public:
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Condition, PhysicsStep, EndOfFrame };

    explicit Wait(Kind kind, float seconds = 0, std::function<bool()> condition = {})
        : _kind(kind), _seconds(seconds), _condition(std::move(condition)) {}

    bool await_ready() const { return _kind == Kind::Condition && _condition(); }
    void await_suspend(std::coroutine_handle<> routine);
    void await_resume() const {}

private:
    Kind _kind;
    float _seconds;
    std::function<bool()> _condition;
};

Wait NextFrame();
Wait EndOfFrame();
/// Resumes after the contacts of the next physics step.
Wait NextPhysicsStep();
/// Game seconds. It always waits for at least the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Tested at once and then every frame.
Wait Until(std::function<bool()> condition);

/// Work spread over time. Nothing runs until it is given to `Component::Start` or awaited by another routine.
/// Take arguments by value, and write a routine as a function: a lambda's captures would not last.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ResumeCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return !_frame || _frame.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        _frame.promise().caller = caller;
        return _frame;
    }
    void await_resume() const {
        if (_frame && _frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
    }

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

/// Names a started routine. An empty or finished handle is harmless; awaiting it waits for the routine's end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : _id(id) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    Wait operator co_await() const;

private:
    uint64_t _id = 0;
};
