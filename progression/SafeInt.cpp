#include "progression/SafeInt.h"

namespace fab {

namespace {
std::uint32_t nextKey(std::uint32_t k) {
    k += 0x9e3779b9u;
    std::uint32_t z = k;
    z = (z ^ (z >> 16)) * 0x7feb352du;
    z = (z ^ (z >> 15)) * 0x846ca68bu;
    z ^= z >> 16;
    // A key of 0 would leave small numbers recognisable after the swap alone.
    return z == 0 ? 0x5a5a5a5au : z;
}

std::uint32_t swapHalves(std::uint32_t v) { return (v << 16) | (v >> 16); }
}  // namespace

SafeInt::SafeInt(std::uint32_t seed, int value) : key_(nextKey(seed)) { set(value); }

int SafeInt::get() const { return static_cast<int>(swapHalves(masked_ ^ key_)); }

void SafeInt::set(int value) {
    key_ = nextKey(key_);
    masked_ = swapHalves(static_cast<std::uint32_t>(value)) ^ key_;
}

}  // namespace fab
