/*
 * Runs callbacks on the main thread after a delay. Execute only appends to a locked list, while
 * Frame turns each entry into a routine that waits and then calls it. ExecuteWithDelayOnMainThread
 * starts the routine at once, without the list or its lock.
 */
#include "Packages/com.px.sdk.core.utils/PXExecutor.h"

#include "engine/scene/Scenes.h"

namespace px {

using namespace engine;

PXExecutor& PXExecutor::Instance() {
    if (!*instance) *instance = SceneObject::FindFirst<PXExecutor>();
    if (!*instance) *instance = Scenes::Persistent().AddChild("PXExecutor").Add<PXExecutor>();
    return **instance;
}

void PXExecutor::Execute(Callback callback, float seconds) {
    if (!callback) return;
    PXExecutor& executor = Instance();
    const std::scoped_lock lock(executor._pendingLock);
    executor.pendingExecutions.push_back({std::move(callback), seconds});
}

void PXExecutor::ExecuteWithDelayOnMainThread(Callback callback, float seconds) {
    if (callback) Instance().Run(WaitThenInvoke(std::move(callback), seconds));
}

void PXExecutor::Frame() {
    _unscaledTime += Time::UnscaledDelta();
    // Starting a routine runs none of its callback, so nothing can post while the lock is held here.
    const std::scoped_lock lock(_pendingLock);
    // The delay starts counting here, when a frame picks the entry up, and not when it was posted.
    for (auto& [callback, seconds] : pendingExecutions) Run(WaitThenInvoke(std::move(callback), seconds));
    pendingExecutions.clear();
}

// Taken by value, so the coroutine owns its callback across the wait.
Routine PXExecutor::WaitThenInvoke(Callback callback, float seconds) {
    co_await RealSeconds(seconds);
    callback();
}

}  // namespace px
