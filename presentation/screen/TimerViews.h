#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace game {

class SimpleTimer;

/// Shows a timer between its start and its end. It is bound to one timer for life.
class TimerView : public engine::Component {
public:
    // Designer data
    /// Optional: Initialize binds one later.
    engine::Ref<SimpleTimer> _timer;
    /// Shows the time left instead of the time passed.
    bool _isInversed = false;

    bool IsInitialized() const { return _isInitialized; }
    /// Does nothing when already bound, or without a timer.
    void Initialize(engine::Ref<SimpleTimer> timer, bool isInversed);

protected:
    void Created() override { Initialize(_timer, _isInversed); }
    void AfterFrame() override;

    virtual void Show(float seconds) = 0;
    virtual void ShowEnd() {}

private:
    bool _isInitialized = false;
    bool _isEnabled = false;
};

/// A timer as minutes and seconds.
class TimerTextUI : public TimerView {
public:
    // Designer data
    engine::Ref<engine::ui::Text> _timerText;

    bool IsInitilized() const { return IsInitialized(); }

private:
    void Show(float seconds) override;

    /// The whole seconds on show.
    int _curTime = -1;
};

/// A timer as the fill of an image.
class TimerUI : public TimerView {
public:
    // Designer data
    engine::Ref<engine::ui::Image> _image;

    engine::ui::Image& Image() const { return *_image; }

private:
    void Show(float seconds) override;
    void ShowEnd() override { _image->fillAmount = _isInversed ? 0 : 1; }
};

}  // namespace game
