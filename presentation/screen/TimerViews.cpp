#include "presentation/screen/TimerViews.h"

#include "presentation/behaviours/SimpleTimer.h"

namespace game {

using namespace engine;

void TimerView::Initialize(Ref<SimpleTimer> timer, bool isInversed) {
    if (_isInitialized || !timer) return;
    _isInitialized = true;
    _timer = timer;
    _isInversed = isInversed;
    // A marker may be made while its timer is already running.
    _isEnabled = timer->IsEnabled();
    timer->OnTimerStarted.Add(this, [this] { _isEnabled = true; });
    timer->OnTimeEnd.Add(this, [this] {
        // An earlier listener may have started the next run.
        _isEnabled = _timer->IsEnabled();
        ShowEnd();
    });
}

void TimerView::AfterFrame() {
    if (!_isEnabled || !_timer) return;
    Show(_isInversed ? _timer->TargetTimeValue - _timer->CurrentTimeValue() : _timer->CurrentTimeValue());
}

void TimerTextUI::Show(float seconds) {
    if (std::exchange(_curTime, int(seconds)) == int(seconds)) return;
    _timerText->SetValue(fmt::format("{:02}:{:02}", _curTime / 60 % 60, _curTime % 60));
}

void TimerUI::Show(float seconds) {
    _image->fillAmount = InverseLerp(0, _timer->TargetTimeValue, seconds);
}

}  // namespace game
