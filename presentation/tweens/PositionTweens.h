#pragma once

#include "presentation/tweens/TweenBase.h"

namespace game {

/// Punches its object's local position out and back.
class PushPositionTween : public PunchTween<engine::tween::Channel::Position> {};

/// Shakes its object about its local position, fading out.
class ShakePositionTween : public GuardedTween {
public:
    // Designer data
    engine::Vec3 _strength{0};
    int _bounceCount = 1;
    float _randomness = 1;

private:
    engine::Tween Animate(bool) override;
};

/// Moves its object towards a local position endlessly.
class ChangePositionLoopTween : public GuardedTween {
public:
    // Designer data
    engine::Vec3 _targetPosition{0};
    engine::LoopType _loopType = engine::LoopType::Restart;
    bool _executeOnEnable = false;

private:
    void Enabled() override;
    engine::Tween Animate(bool) override;
};

/// Moves its object to where another is when the run starts. A run is never refused.
class ChangePositionToTransformTween : public TweenBase {
public:
    // Designer data
    engine::Ref<engine::SceneObject> target;
    bool executeOnEnable = false;

    void Execute(bool straight) override;

private:
    void Enabled() override;
};

/// Moves its object to a local position. A new run starts beside one that is still under way.
class MovePositionTween : public TweenBase {
public:
    // Designer data
    bool playOnEnable = false;
    engine::Vec3 target{0};

    void Execute(bool straight) override;
    void Execute(engine::Vec3 pos, bool straight);

private:
    void Enabled() override;
};

/// Moves its object to a local position in two legs: along Z past it, then back and sideways onto it.
class MovePositionBackZTween : public TweenBase {
public:
    // Designer data
    /// The first leg goes this many times the distance along Z, in this part of the time.
    float multipleZ = 2;

    using TweenBase::Execute;
    void Execute(engine::Vec3 pos, bool straight);

private:
    void MoveToEnd();

    engine::Vec3 end{0};
};

}  // namespace game
