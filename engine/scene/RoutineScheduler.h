#pragma once

#include <memory>
#include <vector>

#include "engine/base/RunLocal.h"
#include "engine/scene/Routine.h"

namespace engine {

class Component;

/// One started routine, with the routines that it awaits.
class RoutineTask : public Trackable {
public:
    RoutineTask(Component& owner, Routine routine);

    bool IsOver() const { return _isOver; }
    void Stop() { _isOver = true; }

    void WaitFor(const Wait& wait);
    void Enter(Routine::Handle awaited);
    void FailWithCurrentException();

private:
    friend class RoutineScheduler;

    bool IsDue();
    void Resume();

    Wait _wait;
    bool _isOver = false;
    bool _isWaiting = false;
    std::uint64_t _suspendedOnFrame = 0;
    Ref<Component> _owner;
    /// The outermost routine first, the one that runs last.
    std::vector<Routine::Handle> _stack;
    Routine _routine;
};

/// Owns the running routines and resumes those that are due, in the order they were started.
class RoutineScheduler {
public:
    enum class Phase { PhysicsStep, Frame, EndOfFrame };

    RoutineHandle Start(Component& owner, Routine routine, bool survivesDeactivation);
    void Resume(Phase phase);
    /// Frees the routines that are over. Never called from inside one.
    void Sweep();
    void Clear() { _tasks.clear(); }

private:
    std::vector<std::unique_ptr<RoutineTask>> _tasks;
};

inline RunLocal<RoutineScheduler> Routines;

}  // namespace engine
