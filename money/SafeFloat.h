// A float held in a masked form, so the plain amount never sits in memory as itself.
#pragma once

#include <cstdint>

namespace fab {

// The plain value's bits are kept XOR-ed with a key; every write stores a fresh form under a new
// key (the key steps through a fixed mixing sequence, so no random draw is spent on writes).
// Reads, arithmetic and comparisons work on the plain value.
class SafeFloat {
public:
    explicit SafeFloat(std::uint32_t seed = 0x9e3779b9u, float value = 0);

    float get() const;
    void set(float value);
    operator float() const { return get(); }

    SafeFloat& operator=(float value) {
        set(value);
        return *this;
    }
    SafeFloat& operator+=(float d) {
        set(get() + d);
        return *this;
    }
    SafeFloat& operator-=(float d) {
        set(get() - d);
        return *this;
    }

    friend bool operator==(const SafeFloat& a, float b) { return a.get() == b; }
    friend bool operator<(const SafeFloat& a, float b) { return a.get() < b; }
    friend bool operator>(const SafeFloat& a, float b) { return a.get() > b; }
    friend bool operator<=(const SafeFloat& a, float b) { return a.get() <= b; }
    friend bool operator>=(const SafeFloat& a, float b) { return a.get() >= b; }

    // The stored form, for tests that check the plain bits are not kept.
    std::uint32_t maskedBits() const { return masked_; }

private:
    std::uint32_t key_;
    std::uint32_t masked_ = 0;
};

}  // namespace fab
