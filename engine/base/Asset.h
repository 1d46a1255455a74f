#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Data that is made once and shared, unchanged, by all who use it.
template <class T>
using Asset = std::shared_ptr<const T>;

template <class T>
Asset<T> MakeAsset(T value) {
    return std::make_shared<const T>(std::move(value));
}

}  // namespace engine
