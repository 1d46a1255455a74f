#pragma once

#include "engine/ui/Element.h"

namespace game {

/// Widens a screen element at a steady rate. A narrower target is reached at once.
class ChangeWidthAnimation : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::ui::Element> _rect;
    float _animationTime = 0;

    bool IsCompleted() const { return _isCompleted; }

    void SetTarget(float targetWidth);
    void StartAnimation();
    /// Starts or resumes, unless it has completed.
    void Play();
    void Pause();
    void Stop();

private:
    void Reset();
    engine::Routine Widen();

    engine::RoutineHandle _animationRoutine;
    float _targetWidthValue = 0;
    float _increaseWidthCoef = 0;
    float _animationPlaytime = 0;
    bool _isPlaying = false;
    bool _isPaused = false;
    bool _isCompleted = false;
};

}  // namespace game
