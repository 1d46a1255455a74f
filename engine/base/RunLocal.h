#pragma once

namespace engine {

/// The untyped half of RunLocal.
class RunLocalBase {
public:
    RunLocalBase(const RunLocalBase&) = delete;
    RunLocalBase& operator=(const RunLocalBase&) = delete;

    /// Destroys every value, the latest made first. The engine calls this as it ends.
    static void ResetAll();

protected:
    constexpr RunLocalBase() = default;
    void Adopt(void* value, void (*destroy)(void*));

    void* _value = nullptr;

private:
    void (*_destroy)(void*) = nullptr;
    RunLocalBase* _madeBefore = nullptr;
};

/// A static that lasts as long as the running engine: made on first use, and made anew under the next engine.
template <class T>
class RunLocal : RunLocalBase {
public:
    constexpr RunLocal() : _make([] { return new T(); }) {}
    /// With a first value other than T(), from a lambda that captures nothing.
    template <class Maker>
    constexpr explicit RunLocal(Maker) : _make([] { return new T(Maker()()); }) {}

    T& operator*() {
        if (!_value) Adopt(_make(), [](void* value) { delete static_cast<T*>(value); });
        return *static_cast<T*>(_value);
    }
    T* operator->() { return &**this; }
    /// Whether it has been used under this engine.
    bool IsMade() const { return _value != nullptr; }

private:
    T* (*_make)();
};

}  // namespace engine
