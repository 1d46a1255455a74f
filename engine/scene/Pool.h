#pragma once

#include <algorithm>
#include <deque>

#include "engine/base/Ref.h"

namespace engine {

/// Components put by for reuse, first in, first out. Showing and hiding them is left to the user.
template <class T>
class Pool {
public:
    /// Null when none is left.
    T* Take() {
        while (!_idle.empty()) {
            T* item = _idle.front().Get();
            _idle.pop_front();
            if (item) return item;
        }
        return nullptr;
    }
    /// One from the pool, or else what `make` returns.
    template <class Maker>
    T& TakeOr(Maker&& make) {
        T* item = Take();
        return item ? *item : make();
    }
    /// One that is already here is not added again.
    void Put(T& item) {
        if (std::ranges::find(_idle, &item, &Ref<T>::Get) == _idle.end()) _idle.emplace_back(item);
    }
    std::size_t Count() const { return _idle.size(); }

private:
    std::deque<Ref<T>> _idle;
};

}  // namespace engine
