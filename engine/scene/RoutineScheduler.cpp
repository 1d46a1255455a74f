/*
 * Runs each started routine as a task that holds a stack of coroutines, of which only the
 * innermost is resumed. A wait marks the task as waiting, while awaiting another routine pushes
 * that one on the stack, and RoutineTask::Resume loops until the task waits or the stack is empty.
 * The scheduler picks the due tasks phase by phase. Stopping only marks a task as over; Sweep
 * frees it later.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/scene/Component.h"

namespace engine {
namespace {

RoutineScheduler::Phase PhaseOf(Wait::Kind kind) {
    if (kind == Wait::Kind::PhysicsStep) return RoutineScheduler::Phase::PhysicsStep;
    return kind == Wait::Kind::EndOfFrame ? RoutineScheduler::Phase::EndOfFrame : RoutineScheduler::Phase::Frame;
}

}  // namespace

void Routine::promise_type::unhandled_exception() const {
    task->FailWithCurrentException();
}

void Routine::await_suspend(Handle caller) const {
    // Control falls back to the loop in RoutineTask::Resume, which finds the task not waiting and
    // resumes the new innermost routine.
    caller.promise().task->Enter(_handle);
}

void Awaitable::await_suspend(Routine::Handle routine) const {
    routine.promise().task->WaitFor(wait);
}

RoutineHandle::RoutineHandle(RoutineTask& task) : _task(task), _isSet(true) {}

bool RoutineHandle::IsRunning() const {
    return _task && !_task->IsOver();
}

void RoutineHandle::Stop() const {
    if (_task) _task->Stop();
}

RoutineTask::RoutineTask(Component& owner, Routine routine) : _owner(owner), _routine(std::move(routine)) {
    Enter(_routine._handle);
}

void RoutineTask::WaitFor(const Wait& wait) {
    _wait = wait;
    _isWaiting = true;
    _suspendedOnFrame = Time::FrameCount();
    // The duration becomes a deadline: 2 seconds asked for at game time 10 are over at 12.
    if (wait.kind == Wait::Kind::Seconds) _wait.seconds += Time::Now();
    if (wait.kind == Wait::Kind::RealSeconds) _wait.seconds += Time::RealNow();
}

void RoutineTask::Enter(Routine::Handle awaited) {
    awaited.promise().task = this;
    _stack.push_back(awaited);
}

void RoutineTask::FailWithCurrentException() {
    Log::CurrentException("a routine of " + _owner->Describe());
    _isOver = true;
    // Ends the loop in Resume. Otherwise it would pop the failed routine and resume its caller as
    // if the awaited one had succeeded.
    _isWaiting = true;
}

bool RoutineTask::IsDue() {
    if (PhaseOf(_wait.kind) != RoutineScheduler::Phase::Frame) return true;
    // A wait of the Frame phase lasts at least until the next frame, even Seconds(0) or a
    // condition that already holds.
    if (_suspendedOnFrame == Time::FrameCount()) return false;
    if (_wait.kind == Wait::Kind::Seconds) return Time::Now() >= _wait.seconds;
    if (_wait.kind == Wait::Kind::RealSeconds) return Time::RealNow() >= _wait.seconds;
    try {
        return _wait.kind == Wait::Kind::Frame || _wait.holds(_wait.condition);
    } catch (...) {
        FailWithCurrentException();
        return false;
    }
}

void RoutineTask::Resume() {
    _isWaiting = false;
    while (!_isWaiting && !_stack.empty()) {
        // A copy, because the routine may push another one and so move the stack's storage.
        const Routine::Handle innermost = _stack.back();
        innermost.resume();
        if (innermost.done()) _stack.pop_back();
    }
    if (_stack.empty()) _isOver = true;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, bool survivesDeactivation) {
    RoutineTask& task = *_tasks.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine)));
    auto& owned = owner.Extras().routines;
    std::erase_if(owned, [](const Component::OwnedRoutine& other) { return !other.handle.IsRunning(); });
    // Recorded before the first resume, so that the routine can already be stopped through its
    // owner while it runs.
    owned.push_back({RoutineHandle(task), survivesDeactivation});
    task.Resume();
    return task.IsOver() ? RoutineHandle() : RoutineHandle(task);
}

void RoutineScheduler::Resume(Phase phase) {
    // Routines started on the way have had their turn.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        // Looked up by index on each turn, since a resumed routine may start others and make the
        // vector grow. The tasks themselves stay where they are.
        RoutineTask& task = *_tasks[i];
        // A task stopped by one resumed earlier in this pass is skipped here.
        if (!task._isOver && PhaseOf(task._wait.kind) == phase && task.IsDue()) task.Resume();
    }
}

void RoutineScheduler::Sweep() {
    std::erase_if(_tasks, [](const auto& task) { return task->IsOver(); });
}

}  // namespace engine
