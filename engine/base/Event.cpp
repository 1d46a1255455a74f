/*
 * The listeners stand in a shared list that is copied on write: CallAll holds a second reference
 * while it runs, so Editable sees a count above one and changes a copy. Listeners whose owner is
 * gone are skipped in calls and counts, and swept out at the next edit.
 */
#include "engine/base/Event.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

std::size_t EventBase::ListenerCount() const {
    if (!_listeners) return 0;
    return std::ranges::count_if(*_listeners, [](const Listener& listener) { return listener.owner.life.IsAlive(); });
}

void EventBase::Append(Listener listener) {
    Editable().push_back(std::move(listener));
}

void EventBase::CallAll(void* arguments) const {
    const auto snapshot = _listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
        // Asked just before each call, since an earlier listener may have destroyed this owner.
        // One that throws does not keep the rest from being called.
        if (listener.owner.life.IsAlive()) Guarded("an event listener", [&] { listener.call(arguments); });
    }
}

void EventBase::RemoveLatest(OwnerId owner, const MethodKey& method) {
    if (!_listeners) return;
    auto& listeners = Editable();
    const auto found = std::find_if(listeners.rbegin(), listeners.rend(), [&](const Listener& listener) {
        return listener.owner == owner && listener.method == method;
    });
    // The base of a reverse iterator points one past its element, hence the step.
    if (found != listeners.rend()) listeners.erase(std::next(found).base());
}

void EventBase::RemoveEvery(OwnerId owner) {
    // Listeners without an owner have a null address, so a null owner would match them all.
    if (!_listeners || !owner.address) return;
    std::erase_if(Editable(), [&](const Listener& listener) { return listener.owner == owner; });
}

std::vector<EventBase::Listener>& EventBase::Editable() {
    if (!_listeners) _listeners = std::make_shared<std::vector<Listener>>();
    // A raise under way keeps the list that it began with.
    if (_listeners.use_count() > 1) _listeners = std::make_shared<std::vector<Listener>>(*_listeners);
    std::erase_if(*_listeners, [](const Listener& listener) { return !listener.owner.life.IsAlive(); });
    return *_listeners;
}

}  // namespace engine
