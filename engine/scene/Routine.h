#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

class RoutineTask;

/// What a suspended routine waits for.
struct Wait {
    enum class Kind : std::uint8_t { Frame, Seconds, RealSeconds, Condition, PhysicsStep, EndOfFrame };

    Kind kind = Kind::Frame;
    double seconds = 0;
    bool (*holds)(const void* condition) = nullptr;
    const void* condition = nullptr;
};

/// A coroutine that a component runs over several frames. It takes its arguments by value and is never a
/// capturing lambda. Awaiting another routine runs that one to its end, as part of the same task.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() const;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Handle caller) const;
    void await_resume() const {}

private:
    friend class RoutineTask;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Every wait suspends, even when its condition already holds.
struct Awaitable {
    Wait wait;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}
};

/// What a routine may wait on. GCC 12 destroys the captures of a lambda inside a co_await expression twice, so a
/// condition holds nothing with a destructor: it captures `this` or by reference.
template <class Condition>
concept WaitCondition = std::is_trivially_destructible_v<Condition> && std::invocable<const Condition&>;

/// Waits for a condition, asked once a frame, to give `expected`.
template <WaitCondition Condition, bool expected>
struct ConditionAwaitable {
    Condition condition;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const {
        const auto holds = [](const void* stored) {
            return bool((*static_cast<const Condition*>(stored))()) == expected;
        };
        Awaitable{{Wait::Kind::Condition, 0, holds, &condition}}.await_suspend(routine);
    }
    void await_resume() const {}
};

/// A component's record of a routine it ran. It stays set until its owner clears it, whether or not the routine
/// still runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineTask& task);

    explicit operator bool() const { return _isSet; }
    bool IsRunning() const;
    /// Ends the routine, or, called from inside it, ends it at its next wait. Harmless when there is none.
    void Stop() const;
    /// Stops the routine and clears the handle.
    void Cancel() { std::exchange(*this, {}).Stop(); }

private:
    Ref<RoutineTask> _task;
    bool _isSet = false;
};

}  // namespace engine
