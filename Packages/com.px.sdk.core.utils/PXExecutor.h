#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/base/RunLocal.h"
#include "engine/scene/Component.h"

namespace px {

/// Brings work from any thread to the main one, and relays the application's pause. It is the SDK's only locked
/// structure: everything else is touched by the main thread alone.
class PXExecutor : public engine::Component {
public:
    using Callback = std::function<void()>;

    /// True for a pause, false for the resume. Listeners are added on the main thread.
    engine::Event<bool> OnApplicationPauseEvent;

    /// Made on first use, which start-up sees to on the main thread.
    static PXExecutor& Instance();
    PXExecutor& GetBehaviour() { return *this; }

    /// From any thread: calls on the main one, on a later frame, after some real seconds.
    /// Callbacks with the same delay keep the order they were posted in.
    static void Execute(Callback callback, float seconds = 0);
    static void ExecuteWithDelayOnMainThread(Callback callback, float seconds);

    /// Wraps a handler for a client that calls back on its own thread: the call is only posted, with copies of its
    /// arguments, and the handler runs on the main thread.
    template <class Handler>
    static auto OnMainThread(Handler handler) {
        return [handler](auto... arguments) { Execute([=] { handler(arguments...); }); };
    }
    template <class Owner, class Method>
    static auto OnMainThread(Owner* owner, Method method) {
        return OnMainThread(std::bind_front(method, owner));
    }

    /// Unscaled seconds since the application started, less those spent in the background.
    double UnscaledTime() const { return _unscaledTime; }

private:
    struct Execution {
        Callback callback;
        float seconds;
    };

    void Frame() override;
    void PauseChanged(bool isPaused) override { OnApplicationPauseEvent.Raise(isPaused); }
    static engine::Routine WaitThenInvoke(Callback callback, float seconds);

    static inline engine::RunLocal<engine::Ref<PXExecutor>> instance;

    std::mutex _pendingLock;
    std::vector<Execution> pendingExecutions;
    double _unscaledTime = engine::Time::RealNow();
};

}  // namespace px
