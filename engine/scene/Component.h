#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Time.h"

namespace engine {

class Collider;

/// One behaviour of a scene object. The engine calls only the hooks that a component overrides, and only while it
/// is enabled on an active object; its other operations can be called at any time, even before Created.
class Component : public Trackable {
public:
    /// Not yet usable in a constructor.
    SceneObject& Object() const { return *_object; }

    bool IsSwitchedOn() const { return _isSwitchedOn; }
    bool IsActiveAndEnabled() const { return _isRunning; }
    /// Switches this component alone. Its routines go on.
    void SetEnabled(bool enabled);
    /// Disables it now and removes it from its object at the end of the frame.
    void Destroy();

    /// Class and object, for the log.
    std::string Describe() const;

    /// Runs a routine up to its first wait. It stops when the object is deactivated or destroyed.
    /// The handle is empty if the routine did not start or is already over.
    RoutineHandle Run(Routine routine);
    /// For a set-up that must happen even if the object is hidden meanwhile: a run cut short by deactivation begins
    /// again when the object is next active.
    void RunToCompletion(std::function<Routine()> begin);
    /// Stops the routines, but not the delayed calls.
    void StopAllRoutines();
    /// Calls after some game seconds. Unlike a routine, this survives deactivation; it dies with the component.
    RoutineHandle After(float seconds, std::function<void()> action);

    static Awaitable NextFrame() { return {}; }
    static Awaitable NextPhysicsStep() { return {{Wait::Kind::PhysicsStep}}; }
    static Awaitable EndOfFrame() { return {{Wait::Kind::EndOfFrame}}; }
    static Awaitable Seconds(float seconds) { return {{Wait::Kind::Seconds, seconds}}; }
    static Awaitable RealSeconds(float seconds) { return {{Wait::Kind::RealSeconds, seconds}}; }
    template <WaitCondition Condition>
    static ConditionAwaitable<Condition, true> Until(Condition condition) {
        return {condition};
    }
    template <WaitCondition Condition>
    static ConditionAwaitable<Condition, false> While(Condition condition) {
        return {condition};
    }

protected:
    /// Once, the first time the object is active, parents before children; also when the component is disabled.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Once, before the component's first step or frame.
    virtual void Started() {}
    virtual void Disabled() {}
    /// Once, if Created ran.
    virtual void Destroyed() {}

    virtual void PhysicsStep() {}
    virtual void Frame() {}
    virtual void AfterFrame() {}

    virtual void TriggerEntered(Collider& /*other*/) {}
    virtual void TriggerStayed(Collider& /*other*/) {}
    virtual void TriggerExited(Collider& /*other*/) {}

    /// The renderer on this object has come into view, or left it.
    virtual void BecameVisible() {}
    virtual void BecameInvisible() {}

    /// Focus is about to be lost: finish whatever is on its way, before anybody saves.
    virtual void LandFlights() {}
    virtual void FocusChanged(bool /*hasFocus*/) {}
    virtual void PauseChanged(bool /*isPaused*/) {}

    /// The object's world pose has changed since it was last read. Called whether active or not; only take note.
    virtual void Moved() {}
    /// The object has a new parent, or a new place among its siblings. Called whether active or not.
    virtual void Reparented() {}

private:
    friend class SceneObject;
    friend class Stage;
    friend class RoutineScheduler;

    /// The hooks that are called from lists of their own.
    enum Hook : std::uint8_t { PHYSICS_STEP, FRAME, AFTER_FRAME, VISIBILITY, LISTED_HOOKS, MOVED = LISTED_HOOKS };

    struct OwnedRoutine {
        RoutineHandle handle;
        bool survivesDeactivation;
    };
    struct SetUp {
        std::function<Routine()> begin;
        RoutineHandle run;
        bool isDone = false;
    };
    /// What most components never need.
    struct ExtraState {
        std::vector<OwnedRoutine> routines;
        std::vector<std::unique_ptr<SetUp>> setUps;
    };

    template <class T>
    static constexpr std::uint8_t HooksOf() {
        // An override has another type, or is out of reach.
        using Inherited = void (Component::* &&)();
#define ENGINE_OVERRIDES(hook)                                    \
    !requires {                                                   \
        requires std::is_same_v<decltype(&T::hook)&&, Inherited>; \
    }
        return (ENGINE_OVERRIDES(PhysicsStep)) << PHYSICS_STEP | (ENGINE_OVERRIDES(Frame)) << FRAME |
               (ENGINE_OVERRIDES(AfterFrame)) << AFTER_FRAME | (ENGINE_OVERRIDES(BecameVisible)) << VISIBILITY |
               (ENGINE_OVERRIDES(BecameInvisible)) << VISIBILITY | (ENGINE_OVERRIDES(Moved)) << MOVED;
#undef ENGINE_OVERRIDES
    }

    template <class Action>
    void Call(const char* hook, Action&& action) {
        try {
            action();
        } catch (...) {
            Log::CurrentException(fmt::format("{} of {}", hook, Describe()));
        }
    }

    /// Calls whichever of Created, Enabled and Disabled is owed.
    void CatchUp();
    void ResumeSetUps();
    void End();
    ExtraState& Extras();
    static Routine Complete(SetUp* setUp);

    SceneObject* _object = nullptr;
    std::unique_ptr<ExtraState> _extras;
    std::array<std::uint32_t, LISTED_HOOKS> _listSlots{};
    std::uint8_t _hooks = 0;
    bool _isSwitchedOn = true;
    bool _isCreated = false;
    bool _isStarted = false;
    bool _isRunning = false;
    bool _isListed = false;
    bool _isSeen = false;
    bool _isDoomed = false;
    bool _hasEnded = false;
};

template <class T, class Wiring>
T& SceneObject::Add(Wiring&& wire) {
    T& component = static_cast<T&>(Attach(std::make_unique<T>(), Component::HooksOf<T>()));
    wire(component);
    component.Component::CatchUp();
    return component;
}

}  // namespace engine
