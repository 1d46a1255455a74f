#pragma once

#include "engine/ui/Element.h"
#include "presentation/tweens/TweenBase.h"

namespace game {

/// A tween of the anchored position of the screen element on its object.
class AnchoredTween : public GuardedTween {
protected:
    void SnapTo(engine::Vec2 position) const;
    engine::Tween SlideTo(engine::Vec2 position) const;
};

/// Slides its element between two places.
class MoveAnchoredTween : public AnchoredTween {
public:
    // Designer data
    bool _overridePositionAtStart = true;
    engine::Vec2 _startPosition{0};
    engine::Vec2 _endPosition{0};
    bool _executeOnEnable = false;

    /// Snaps to where a run in that direction starts.
    void ResetPosition(bool straight) { SnapTo(Origin(straight, _startPosition, _endPosition)); }

private:
    void Enabled() override;
    void Started() override;
    engine::Tween Animate(bool straight) override;
};

/// Slides its element in loops when run forward, and home once when run backward.
class MoveLoopAnchoredTween : public AnchoredTween {
public:
    // Designer data
    engine::Vec2 startPosition{0};
    engine::Vec2 endPosition{0};
    bool executeOnEnable = false;
    bool overridePositionAtStart = true;
    engine::LoopType loopType = engine::LoopType::Yoyo;
    int loopCount = engine::Tween::ENDLESS;

    /// Snaps to where a run in that direction starts.
    void ResetPosition(bool straight) { SnapTo(Origin(straight, startPosition, endPosition)); }

private:
    void Enabled() override;
    engine::Tween Animate(bool straight) override;
};

/// Slides its element endlessly, in either direction, from wherever it is.
class ChangeUIPositionLoopTween : public AnchoredTween {
public:
    // Designer data
    bool _overridePositionAtStart = true;
    engine::Vec2 _startPosition{0};
    engine::Vec2 _endPosition{0};
    engine::LoopType _loopType = engine::LoopType::Restart;
    bool _executeOnEnable = false;

private:
    void Created() override;
    void Enabled() override;
    engine::Tween Animate(bool straight) override;
};

}  // namespace game
