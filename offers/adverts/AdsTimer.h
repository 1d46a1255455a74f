#pragma once

#include "engine/scene/Singleton.h"

namespace game {

/// Keeps interstitials away for a while after a rewarded video.
class AdsTimer : public engine::Component {
public:
    /// The first timer. A later one is left alone and never used.
    static inline engine::Singleton<AdsTimer> Instance;

    bool IsTimerReady = true;

    /// Starts the hold, unless one is running.
    void StartTimer();

private:
    void Created() override;
    engine::Routine Hold();

    engine::RoutineHandle _timerRoutine;
};

}  // namespace game
