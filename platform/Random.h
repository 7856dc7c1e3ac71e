// Seedable uniform random numbers: whole-number draws exclude the upper bound, float draws
// include both ends.
#pragma once

#include <cstdint>

namespace fab {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) { reseed(seed); }
    void reseed(std::uint64_t seed);
    // A whole number in [a, b); a when b <= a.
    int range(int a, int b);
    // A float in [a, b], both ends reachable.
    float range(float a, float b);
    // The raw 64-bit stream (xoshiro256**), deterministic on every platform.
    std::uint64_t next();

private:
    std::uint64_t s_[4]{};
};

}  // namespace fab
