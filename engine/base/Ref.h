#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

/// Tells whether a Trackable still exists. A plain value that may be copied anywhere.
class Lifetime {
public:
    /// Of something that never existed.
    constexpr Lifetime() = default;
    /// Of something that never ends.
    static constexpr Lifetime Endless() { return {&FIXED_CELL, FIXED_CELL}; }

    bool IsAlive() const { return *_cell == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Trackable;
    constexpr Lifetime(const std::uint32_t* cell, std::uint32_t generation) : _cell(cell), _generation(generation) {}

    static constexpr std::uint32_t FIXED_CELL = 1;
    const std::uint32_t* _cell = &FIXED_CELL;
    std::uint32_t _generation = 0;
};

/// Base of whatever a Ref can point to. Made and destroyed on the main thread.
class Trackable {
public:
    Trackable();
    virtual ~Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    Lifetime Life() const { return {_cell, _generation}; }

protected:
    /// Empties every Ref to this ahead of its memory being freed.
    void Expire() { ++*_cell; }

private:
    std::uint32_t* _cell;
    std::uint32_t _generation;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A reference that owns nothing and reads empty once its target is destroyed. Using an empty one throws.
/// T may be an interface that the target implements, and need only be declared where a Ref is stored or passed on.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : _target(target), _life(target ? LifeOf(*target) : Lifetime()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Life()) {}

    /// Null when empty.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    T* operator->() const {
        if (!_life.IsAlive()) ThrowEmptyRef(typeid(T*));
        return _target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _life.IsAlive(); }
    Lifetime Life() const { return _life; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class U>
    static Lifetime LifeOf(const U& target) {
        if constexpr (std::derived_from<U, Trackable>) {
            return static_cast<const Trackable&>(target).Life();
        } else {
            return dynamic_cast<const Trackable&>(target).Life();
        }
    }

    T* _target = nullptr;
    Lifetime _life;
};

}  // namespace engine
