#pragma once

#include <vector>

#include "engine/animation/Spline.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

/// Raises an event after a wait. Starting it again restarts the wait.
class DelayTween : public engine::Component {
public:
    // Designer data
    float _duration = 0;

    engine::Event<> OnTimeEnd;

    void StartTimer();

private:
    engine::Tween _curSeq;
};

/// Swells an object by a factor in the first half of the time, and shrinks it to nothing in the second.
void SwellAndVanish(engine::SceneObject& decor, float scale, float duration);

/// Swells some objects and shrinks them to nothing, then deactivates its own.
class DisableDecorTween : public engine::Component {
public:
    // Designer data
    float duration = 0.8f;
    float scale = 1.4f;
    /// Its object's children when empty.
    std::vector<engine::Ref<engine::SceneObject>> decors;

    void Disable();
};

/// Raises the glow of the mesh on its object.
class AmbientTween : public engine::Component {
public:
    static constexpr const char* AMBIENT_KEY = "_AmbientPower";

    // Designer data
    float duration = 0.5f;
    float start = 0;
    float end = 1;

    void Play();

private:
    engine::Routine Ramp(engine::Material* material);

    engine::RoutineHandle _routine;
};

/// Carries its object along a spline, facing the way it goes. The spline is in the space of the object's parent.
class MoveTransformSplineTween : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::Spline> spline;
    bool disableOnComplete = false;
    float duration = 0;

    engine::Event<> OnStart;
    engine::Event<> OnCompleted;

    void Execute();

private:
    engine::Routine Travel();

    engine::RoutineHandle _routine;
};

/// Kills every running animation when it is destroyed.
class KillAllTweens : public engine::Component {
    void Destroyed() override { engine::tween::KillAll(); }
};

}  // namespace game
