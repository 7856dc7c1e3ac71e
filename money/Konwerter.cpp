/*
 * Groups the digits of whole amounts in threes for display and parses such text back, without
 * keeping any state.
 */
#include "money/Konwerter.h"

#include <charconv>
#include <cstdint>

namespace fab {

std::string Konwerter::kasaConv(int ile) {
    // Through 64 bits so the most negative int keeps its magnitude.
    std::int64_t v = ile;
    bool minus = v < 0;
    std::string digits = std::to_string(minus ? -v : v);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes in where a multiple of three digits is left: 1234567 gets one at index 1 (6
        // left) and one at index 4 (3 left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return minus ? "-" + out : out;
}

int Konwerter::kasaDecode(std::string kasaT) {
    std::string s;
    for (char c : kasaT)
        if (c != ' ') s += c;
    int v = 0;
    const char* b = s.data();
    // from_chars accepts a leading minus but no plus, so a plus is stepped over here.
    if (!s.empty() && s[0] == '+') ++b;
    auto r = std::from_chars(b, s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return 0;
    return v;
}

}  // namespace fab
