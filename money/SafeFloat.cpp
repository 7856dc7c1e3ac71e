#include "money/SafeFloat.h"

#include <bit>

namespace fab {

namespace {
// One step of a 32-bit mixing sequence (an odd increment keeps it from sticking at a value).
std::uint32_t nextKey(std::uint32_t k) {
    k += 0x6d2b79f5u;
    std::uint32_t z = k;
    z = (z ^ (z >> 15)) * (z | 1u);
    z ^= z + (z ^ (z >> 7)) * (z | 61u);
    z ^= z >> 14;
    // A key of 0 would leave the bits plain.
    return z == 0 ? 0xa5a5a5a5u : z;
}
}  // namespace

SafeFloat::SafeFloat(std::uint32_t seed, float value) : key_(nextKey(seed)) { set(value); }

float SafeFloat::get() const { return std::bit_cast<float>(masked_ ^ key_); }

void SafeFloat::set(float value) {
    key_ = nextKey(key_);
    masked_ = std::bit_cast<std::uint32_t>(value) ^ key_;
}

}  // namespace fab
