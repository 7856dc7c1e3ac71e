// Whole-number sums that stop at the type's limits instead of overflowing.
#pragma once

#include <concepts>
#include <limits>

namespace fab {

template <std::signed_integral T>
constexpr T saturatingAdd(T a, T b) {
    T r;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return r;
}

template <std::signed_integral T>
constexpr T saturatingSub(T a, T b) {
    T r;
    if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return r;
}

}  // namespace fab
