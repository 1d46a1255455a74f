#pragma once

#include "engine/scene/Component.h"

namespace game {

class ContainerPointerTarget;
class PortBuyZone;
class SimpleTimer;
class TimerUI;

/// Tells when to show a buy zone's refill timer: only while its storage is empty and the timer runs.
class ContainersTimerUI : public engine::Component {
public:
    // Designer data
    engine::Ref<TimerUI> _timerUI;

    engine::Event<> OnTimerStart;
    engine::Event<> OnTimerStop;

    void Setup(ContainerPointerTarget& target);

private:
    void InvokeStart();
    void InvokeStop();

    engine::Ref<SimpleTimer> _curTimer;
    engine::Ref<PortBuyZone> _buyZone;
    bool _invoked = false;
};

}  // namespace game
