#include "engine/Engine.h"

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/system/Files.h"
#include "engine/system/Persistence.h"
#include "engine/system/Random.h"
#include "engine/system/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

namespace engine {
namespace {

using Phase = RoutineScheduler::Phase;

bool isRunning = false;

/// At an orderly stop, also past a power cut.
void Persist() {
    Persistence::WriteChanged();
    files::SyncWritten();
}

}  // namespace

Engine::Engine(EngineOptions options) {
    if (std::exchange(isRunning, true)) throw std::logic_error("Only one engine can run at a time");
    RunLocalBase::ResetAll();
    Log::SetSink(std::move(options.log));
    *Application = std::move(options.application);
    *Random = Rng(options.seed);
    Time::_state->now = Time::_state->realNow = options.uptime;
    Time::_state->wallAtStart = options.now - std::chrono::duration<double>(options.uptime);
    Screen::Resize(options.screenSize);
}

Engine::~Engine() {
    // A paused game resumes first, so that its time away is credited.
    SetFocus(true);
    SetFocus(false);
    TheStage->Close();
    Persist();
    RunLocalBase::ResetAll();
    isRunning = false;
}

void Engine::Tick(double realSeconds, const std::function<void()>& draw) {
    if (_hasFocus && realSeconds > Time::LONGEST_HITCH) {
        SpendAway(realSeconds);
        realSeconds = Time::LONGEST_FRAME;
    } else {
        Time::_state->realNow += realSeconds;
    }
    if (!_hasFocus) return;
    AdvanceGameTime(float(realSeconds));
    Scenes::FinishNextLoad();

    Input::BeginFrame();
    ui::DispatchTouches();
    RunDuePhysicsSteps();
    TheStage->RunFrame();
    Routines->Resume(Phase::Frame);
    tween::AdvanceAll();
    // The camera moves ahead of AfterFrame too, or whatever is pinned to the world there would trail by a frame.
    Camera::FollowVirtualCameras(Time::UnscaledDelta());
    TheStage->RunAfterFrame();

    Camera::FollowVirtualCameras(0);
    ui::UpdateLayout();
    TheStage->RunVisibility(Renderer::IsInView);
    if (draw) draw();

    Routines->Resume(Phase::EndOfFrame);
    Routines->Sweep();
    TheStage->DestroyDoomed();
    // Between two frames the files hold what this one left, so a crash keeps all of it.
    Persistence::WriteChanged();
}

void Engine::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
    if (!hasFocus) Input::CancelTouches();
    TheStage->TellFocus(hasFocus);
    if (!hasFocus) Persist();
}

/// As if focus had been lost at the last frame and came back now, so that the gap is credited once as time away, and
/// no flight, shell or battle moves by it.
void Engine::SpendAway(double realSeconds) {
    Log::Info("The game was held for {:.0f} s, which counts as time away", realSeconds);
    SetFocus(false);
    Time::_state->realNow += realSeconds;
    SetFocus(true);
}

void Engine::SetWallClock(WallTime now) {
    Time::_state->wallAtStart += now - Time::UtcNow();
}

void Engine::AdvanceGameTime(float realSeconds) {
    Time::State& time = *Time::_state;
    const float seconds = std::min(realSeconds, Time::LONGEST_FRAME);
    time.realDelta = realSeconds;
    time.unscaledDelta = seconds;
    time.delta = seconds * time.scale;
    time.smoothDelta = time.frameCount == 0 ? seconds : Lerp(time.smoothDelta, seconds, 0.2f);
    time.now += time.delta;
    ++time.frameCount;
}

void Engine::RunDuePhysicsSteps() {
    const float frameDelta = std::exchange(Time::_state->delta, Time::PHYSICS_STEP);
    for (_physicsDebt += frameDelta; _physicsDebt >= Time::PHYSICS_STEP; _physicsDebt -= Time::PHYSICS_STEP) {
        TheStage->RunPhysicsStep();
        Physics::ReportContacts();
        Routines->Resume(Phase::PhysicsStep);
    }
    Time::_state->delta = frameDelta;
}

}  // namespace engine
