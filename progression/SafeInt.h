// A whole number held in a masked form, so the plain number never sits in memory as itself.
#pragma once

#include <cstdint>

namespace fab {

// The plain value is kept XOR-ed with a key and its halves swapped; every write steps the key
// through a fixed mixing sequence, so each store leaves a fresh form without drawing again from
// the game's random stream. The first key comes from the caller (the component draws it from
// its Random). Reads, arithmetic and comparisons work on the plain value.
class SafeInt {
public:
    explicit SafeInt(std::uint32_t seed = 0x85ebca6bu, int value = 0);

    int get() const;
    void set(int value);
    operator int() const { return get(); }

    SafeInt& operator=(int value) {
        set(value);
        return *this;
    }
    SafeInt& operator+=(int d) {
        set(get() + d);
        return *this;
    }
    SafeInt& operator-=(int d) {
        set(get() - d);
        return *this;
    }

    friend bool operator==(const SafeInt& a, int b) { return a.get() == b; }
    friend bool operator<(const SafeInt& a, int b) { return a.get() < b; }
    friend bool operator>(const SafeInt& a, int b) { return a.get() > b; }
    friend bool operator<=(const SafeInt& a, int b) { return a.get() <= b; }
    friend bool operator>=(const SafeInt& a, int b) { return a.get() >= b; }

    // The stored form, for tests that check the plain number is not kept.
    std::uint32_t maskedBits() const { return masked_; }

private:
    std::uint32_t key_;
    std::uint32_t masked_ = 0;
};

}  // namespace fab
