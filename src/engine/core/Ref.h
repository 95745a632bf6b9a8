#pragma once

#include "engine/core/Living.h"

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

namespace Bramblewick {

/// Thrown when a reference that reads as none is dereferenced.
class MissingReference : public std::logic_error {
public:
    explicit MissingReference(const std::type_info& type);
};

/// The life of a `Living`, or of the `Living` that implements an interface.
template <class T>
const Lifetime& LifeOf(const T& target) {
    if constexpr (std::derived_from<T, Living>) {
        return static_cast<const Living&>(target).Life();
    } else {
        return dynamic_cast<const Living&>(target).Life();
    }
}

/// Holds an object, a component, any other `Living` or an interface of one, without owning it.
/// It reads as none once the target is destroyed; dereferencing none throws `MissingReference`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? LifeOf(*target) : Lifetime()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Life()) {}

    /// The target, or null. The pointer stays valid until the end of the frame for anything in a scene.
    [[nodiscard]] T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    [[nodiscard]] const Lifetime& Life() const { return _life; }
    explicit operator bool() const { return _life.IsAlive(); }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_life.IsAlive()) {
            throw MissingReference(typeid(T*));
        }
        return _target;
    }

    /// The same target as another class or interface; none when it is not one.
    template <class U>
    [[nodiscard]] Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return *this ? _life == other.Life() : !other;
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifetime _life;
};

} // namespace Bramblewick
