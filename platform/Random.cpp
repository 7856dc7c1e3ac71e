/*
 * Keeps four 64-bit words of state, filled from one seed, and turns each step of that state into a
 * whole number or a float, so equal seeds and equal calls give equal draws.
 */
#include "platform/Random.h"

namespace fab {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::reseed(std::uint64_t seed) {
    // The seed moves on inside splitmix, so the four words come from different inputs and cannot
    // all be zero, a state next() would never leave.
    for (auto& s : s_) s = splitmix(seed);
}

std::uint64_t Random::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::range(int a, int b) {
    if (b <= a) return a;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do {
        // With a span of 10 the limit ends in 610, so the top six 64-bit values are drawn again.
        r = next();
    } while (r >= limit);
    return static_cast<int>(a + static_cast<std::int64_t>(r % span));
}

float Random::range(float a, float b) {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 are reachable.
    const auto bits = static_cast<std::uint32_t>(next() >> 40);
    const float u = static_cast<float>(bits) / 16777215.0f;
    return a + (b - a) * u;
}

}  // namespace fab
