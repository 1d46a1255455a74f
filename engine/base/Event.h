#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// The untyped half of Event.
class EventBase {
public:
    /// Takes out the latest listener that was added with this owner and member function.
    template <class Owner, class Method>
    void Remove(const Owner& owner, Method method) {
        RemoveLatest(Identify(owner), KeyOf(method));
    }
    /// Takes out every listener of the owner.
    template <class Owner>
    void RemoveAll(const Owner& owner) {
        RemoveEvery(Identify(owner));
    }
    void Clear() { _listeners = nullptr; }
    std::size_t ListenerCount() const;

protected:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct OwnerId {
        const void* address = nullptr;
        Lifetime life = Lifetime::Endless();
        bool operator==(const OwnerId&) const = default;
    };

    struct Listener {
        OwnerId owner;
        MethodKey method{};
        std::function<void(void* arguments)> call;
    };

    template <class T>
    static OwnerId Identify(T* owner) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (const auto* tracked = dynamic_cast<const Trackable*>(owner)) return {tracked, tracked->Life()};
        }
        return {owner};
    }
    template <class T>
    static OwnerId Identify(const Ref<T>& owner) {
        return Identify(owner.Get());
    }

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "Only member functions can be told apart");
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    void Append(Listener listener);
    void CallAll(void* arguments) const;

private:
    void RemoveLatest(OwnerId owner, const MethodKey& method);
    void RemoveEvery(OwnerId owner);
    std::vector<Listener>& Editable();

    std::shared_ptr<std::vector<Listener>> _listeners;
};

/// Calls its listeners in the order added, over a snapshot, so a listener may add, remove or destroy.
/// A listener goes when its owner is destroyed, and may take either all of the arguments or none.
template <class... Args>
class Event : public EventBase {
public:
    /// `handler` is a member function of the owner, or any callable.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Append({Identify(owner), KeyOf(handler), Adapt(std::bind_front(handler, owner))});
        } else {
            Append({Identify(owner), {}, Adapt(std::move(handler))});
        }
    }
    template <class Owner, class Handler>
    void Add(const Ref<Owner>& owner, Handler handler) {
        Add(&*owner, std::move(handler));
    }
    /// Without an owner, a listener stays as long as the event.
    template <class Handler>
    void Add(Handler handler) {
        Append({{}, {}, Adapt(std::move(handler))});
    }

    void Raise(Args... args) const {
        Arguments arguments{args...};
        CallAll(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Handler>
    static auto Adapt(Handler handler) {
        return [handler = std::move(handler)]([[maybe_unused]] void* arguments) mutable {
            if constexpr (std::is_invocable_v<Handler&, Args&...>) {
                std::apply(handler, *static_cast<Arguments*>(arguments));
            } else {
                handler();
            }
        };
    }
};

}  // namespace engine
