/*
 * Works out which life-cycle hooks a component is owed and ties its routines to its life.
 * SetEnabled, Destroy and a change of the object's activity lead to CatchUp, which compares the
 * wanted state with the current one. Routines and delayed calls run in the scheduler, and an
 * unfinished set-up is begun afresh when the component is next enabled.
 */
#include "engine/scene/Component.h"

#include "engine/base/TypeName.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

Routine CallLater(float seconds, std::function<void()> action) {
    co_await Component::Seconds(seconds);
    action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    _isSwitchedOn = enabled;
    CatchUp();
}

void Component::Destroy() {
    if (std::exchange(_isDoomed, true)) return;
    StopAllRoutines();
    CatchUp();
    TheStage->Doom(*this);
}

std::string Component::Describe() const {
    return fmt::format("{} on '{}'", TypeName(typeid(*this)), _object->Name());
}

RoutineHandle Component::Run(Routine routine) {
    if (_object->IsActive() && !_isDoomed) return Routines->Start(*this, std::move(routine), false);
    Log::Error("A routine of {} did not start: the object is inactive", Describe());
    return {};
}

void Component::RunToCompletion(std::function<Routine()> begin) {
    Extras().setUps.push_back(std::make_unique<SetUp>(SetUp{std::move(begin)}));
    ResumeSetUps();
}

void Component::StopAllRoutines() {
    if (!_extras) return;
    for (const OwnedRoutine& routine : _extras->routines) {
        if (!routine.survivesDeactivation) routine.handle.Stop();
    }
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    // Activity is not asked, so an inactive object can schedule a call too.
    if (_hasEnded) return {};
    return Routines->Start(*this, CallLater(seconds, std::move(action)), true);
}

void Component::CatchUp() {
    if (!_isCreated && _object->IsActive() && !_isDoomed) {
        _isCreated = true;
        TheStage->CountCreated(*this);
        Call("Created", [this] { Created(); });
    }

    // Worked out only now, because Created may have flipped the switch or deactivated the object.
    const bool shouldRun = _isCreated && _isSwitchedOn && !_isDoomed && _object->IsActive();
    if (shouldRun == _isRunning) return;
    // Set before the hook runs, so that a SetEnabled(false) inside Enabled finds the component
    // running and calls Disabled.
    _isRunning = shouldRun;
    if (shouldRun) {
        TheStage->Enlist(*this);
        Call("Enabled", [this] { Enabled(); });
        ResumeSetUps();
    } else {
        TheStage->Delist(*this);
        Call("Disabled", [this] { Disabled(); });
    }
}

void Component::ResumeSetUps() {
    // Run goes on to the first wait, and the object may be deactivated on the way, so activity is
    // asked again each time round.
    for (std::size_t i = 0; _extras && i < _extras->setUps.size() && _object->IsActive(); ++i) {
        SetUp& setUp = *_extras->setUps[i];
        // A run cut short by deactivation is neither done nor running, so it starts again from
        // `begin`.
        if (!setUp.isDone && !setUp.run.IsRunning()) setUp.run = Run(Complete(&setUp));
    }
}

Routine Component::Complete(SetUp* setUp) {
    Routine routine = setUp->begin();
    co_await routine;
    setUp->isDone = true;
}

void Component::End() {
    if (std::exchange(_hasEnded, true)) return;
    // Makes Run refuse new routines from Destroyed, just as `_hasEnded` makes After refuse.
    _isDoomed = true;
    if (_isCreated) Call("Destroyed", [this] { Destroyed(); });
    if (!_extras) return;
    // Unlike StopAllRoutines, this also stops the delayed calls.
    for (const OwnedRoutine& routine : _extras->routines) routine.handle.Stop();
}

Component::ExtraState& Component::Extras() {
    if (!_extras) _extras = std::make_unique<ExtraState>();
    return *_extras;
}

}  // namespace engine
