#pragma once

#include "engine/base/RunLocal.h"
#include "engine/scene/Component.h"

namespace engine {

/// The `Instance` of a component class of which there is one. It reads empty before that one is created and after
/// it is destroyed.
template <class T>
class Singleton {
public:
    /// To be called from Created. A second copy has its object destroyed and is told false.
    bool Claim(T& candidate) {
        if (!*_instance) *_instance = candidate;
        if (Get() == &candidate) return true;
        candidate.Object().Destroy();
        return false;
    }
    /// For the classes with a rule of their own about second copies.
    void Set(Ref<T> instance) { *_instance = instance; }

    T* Get() { return _instance->Get(); }
    T* operator->() { return _instance->operator->(); }
    T& operator*() { return **_instance; }
    explicit operator bool() { return bool(*_instance); }

private:
    RunLocal<Ref<T>> _instance;
};

}  // namespace engine
