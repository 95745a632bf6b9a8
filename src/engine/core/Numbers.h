#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

namespace Bramblewick {

/// Converts to an integer type, towards zero. What does not fit becomes the nearest limit; not-a-number becomes 0.
template <std::integral To, class From>
constexpr To ClampCast(From value) {
    using Limits = std::numeric_limits<To>;
    if constexpr (std::floating_point<From>) {
        if (std::isnan(value)) {
            return 0;
        }
        if (value <= static_cast<From>(Limits::min())) {
            return Limits::min();
        }
        if (value >= static_cast<From>(Limits::max())) {
            return Limits::max();
        }
    } else {
        if (std::cmp_less(value, Limits::min())) {
            return Limits::min();
        }
        if (std::cmp_greater(value, Limits::max())) {
            return Limits::max();
        }
    }
    return static_cast<To>(value);
}

/// Keeps the low bits of an integer.
template <std::integral To, std::integral From>
constexpr To WrapCast(From value) {
    return static_cast<To>(value);
}

/// Two's-complement arithmetic, defined where the plain operators would overflow.
template <std::integral T>
constexpr T WrappingAdd(T a, std::type_identity_t<T> b) {
    __builtin_add_overflow(a, b, &a);
    return a;
}

template <std::integral T>
constexpr T WrappingSubtract(T a, std::type_identity_t<T> b) {
    __builtin_sub_overflow(a, b, &a);
    return a;
}

/// Arithmetic that stops at the limits of the type.
template <std::signed_integral T>
constexpr T ClampingAdd(T a, std::type_identity_t<T> b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) {
        return sum;
    }
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T ClampingSubtract(T a, std::type_identity_t<T> b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) {
        return difference;
    }
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T ClampingMultiply(T a, std::type_identity_t<T> b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) {
        return product;
    }
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

} // namespace Bramblewick
