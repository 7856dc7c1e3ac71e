// A number held in a masked form, so the plain value never sits in memory as itself.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>

#include "platform/Saturating.h"

namespace fab {

namespace detail {
// One step of a 32-bit mixing sequence (an odd increment keeps it from sticking at a value).
constexpr std::uint32_t nextMaskKey(std::uint32_t k) {
    k += 0x9e3779b9u;
    std::uint32_t z = k;
    z = (z ^ (z >> 16)) * 0x7feb352du;
    z = (z ^ (z >> 15)) * 0x846ca68bu;
    z ^= z >> 16;
    // A key of 0 would leave the value recognisable after the swap alone.
    return z == 0 ? 0x5a5a5a5au : z;
}
constexpr std::uint32_t swapHalves(std::uint32_t v) { return (v << 16) | (v >> 16); }
}  // namespace detail

// The plain value's bits are kept XOR-ed with a key and their halves swapped; every write stores
// a fresh form under a new key (the key steps through a fixed mixing sequence, so no random draw
// is spent on writes). Reads, arithmetic and comparisons work on the plain value. The whole-number
// form saturates at its limits instead of overflowing.
template <class T>
    requires(sizeof(T) == sizeof(std::uint32_t) && (std::same_as<T, float> || std::signed_integral<T>))
class Masked {
public:
    explicit Masked(std::uint32_t seed = 0x85ebca6bu, T value = 0) : key_(detail::nextMaskKey(seed)) { set(value); }

    T get() const { return std::bit_cast<T>(detail::swapHalves(masked_ ^ key_)); }
    void set(T value) {
        key_ = detail::nextMaskKey(key_);
        masked_ = detail::swapHalves(std::bit_cast<std::uint32_t>(value)) ^ key_;
    }
    operator T() const { return get(); }

    Masked& operator=(T value) {
        set(value);
        return *this;
    }
    Masked& operator+=(T d) {
        set(plus(get(), d));
        return *this;
    }
    Masked& operator-=(T d) {
        set(minus(get(), d));
        return *this;
    }

    friend bool operator==(const Masked& a, T b) { return a.get() == b; }
    friend bool operator<(const Masked& a, T b) { return a.get() < b; }
    friend bool operator>(const Masked& a, T b) { return a.get() > b; }
    friend bool operator<=(const Masked& a, T b) { return a.get() <= b; }
    friend bool operator>=(const Masked& a, T b) { return a.get() >= b; }

    // The stored form, for tests that check the plain bits are not kept.
    std::uint32_t maskedBits() const { return masked_; }

private:
    static T plus(T a, T b) {
        if constexpr (std::floating_point<T>) return a + b;
        else return saturatingAdd(a, b);
    }
    static T minus(T a, T b) {
        if constexpr (std::floating_point<T>) return a - b;
        else return saturatingSub(a, b);
    }

    std::uint32_t key_;
    std::uint32_t masked_ = 0;
};

// The cash balance.
using SafeFloat = Masked<float>;
// The upgrade points.
using SafeInt = Masked<int>;

}  // namespace fab
