// The built-in text orderings of Culture: English, and Polish with its own alphabet.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Culture.h"

namespace fab {

namespace {

// One collation element: letters compare by primary first over the whole text, then accents
// (secondary), then case (tertiary).
struct Element {
    // 0 marks a combining accent, which the first level skips.
    std::uint32_t primary;
    std::uint32_t secondary;
    std::uint32_t tertiary;
};

// The bases lie far enough apart that groups never overlap: symbols stay below U+0180, so they end
// at 0x37F, under the first digit at 0x1000.
constexpr std::uint32_t kSpace = 0x100, kSymbol = 0x200, kDigit = 0x1000, kLetter = 0x2000,
                        kOther = 0x3000;

// Base letters of U+00C0-U+00FF and U+0100-U+017F; '*' marks a symbol or a two-letter expansion.
constexpr std::string_view kLatin1 = "AAAAAA*CEEEEIIIIDNOOOOO*OUUUUY**aaaaaa*ceeeeiiiidnooooo*ouuuuy*y";
constexpr std::string_view kLatinExtA =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi**JjKkkLlLlLlLlLlNnNnNnnNnOoOoOo**"
    "RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
static_assert(kLatin1.size() == 0x40 && kLatinExtA.size() == 0x80);

// Letters of the Polish alphabet that follow their base letter: base, then the letter itself.
constexpr std::string_view kPolishOrder = "aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż";

// Needs i inside s. It moves i by at least one byte even on malformed input, so loops over a text
// end.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    // The lead byte's high bits give the length; a continuation byte in this place gives 0.
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
        ++i;
        return 0x110000 + c;  // a stray byte sorts after every character, deterministically
    }
    // Keeps the lead byte's payload bits. For ą (C4 85) the mask is 0x1F, leaving 4, and the loop
    // makes (4 << 6) | 5 = 0x105.
    char32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
    for (int k = 1; k < len; ++k) {
        unsigned char cc = byte(i + static_cast<std::size_t>(k));
        if ((cc & 0xC0) != 0x80) {
            // Steps over the lead byte alone, so the byte that broke the sequence is read again as
            // a start.
            ++i;
            return 0x110000 + c;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += static_cast<std::size_t>(len);
    return cp;
}

// Position of a letter (lower case, given as UTF-8) in the Polish alphabet, or -1.
int polishIndex(char32_t lower) {
    std::string_view s = kPolishOrder;
    // Counts letters, not bytes: a is 0, ą is 1, b is 2.
    int index = 0;
    for (std::size_t i = 0; i < s.size(); ++index)
        if (nextCodePoint(s, i) == lower) return index;
    return -1;
}

// The lower-case form of a letter of the Polish alphabet outside ASCII, or 0.
char32_t polishLetter(char32_t cp) {
    switch (cp) {
        case 0xD3: return 0xF3;
        case 0xF3: return cp;
        case 0x104: case 0x106: case 0x118: case 0x15A: return cp + 1;
        case 0x105: case 0x107: case 0x119: case 0x15B: return cp;
        case 0x141: case 0x143: case 0x179: case 0x17B: return cp + 1;
        case 0x142: case 0x144: case 0x17A: case 0x17C: return cp;
        default: return 0;
    }
}

void appendLetter(std::vector<Element>& out, char base, std::uint32_t accent, bool polish) {
    char lower = static_cast<char>(base | 0x20);
    // The Polish order holds all of a to z, so -1 cannot reach this cast.
    std::uint32_t pos = polish ? static_cast<std::uint32_t>(polishIndex(static_cast<char32_t>(lower)))
                               : static_cast<std::uint32_t>(lower - 'a');
    // ASCII capitals lie below 'a' and get 1, which puts lower case first when all else ties.
    out.push_back({kLetter + pos, accent, base < 'a' ? 1u : 0u});
}

void appendElements(char32_t cp, bool polish, std::vector<Element>& out) {
    if (cp < 0x80) {
        char c = static_cast<char>(cp);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) appendLetter(out, c, 0, polish);
        else if (c >= '0' && c <= '9') out.push_back({kDigit + (cp - '0'), 0, 0});
        else if (c == ' ' || (c >= '\t' && c <= '\r')) out.push_back({kSpace, 0, 0});
        else out.push_back({kSymbol + cp, 0, 0});
        return;
    }
    if (cp >= 0x300 && cp <= 0x36F) {  // combining accent: no letter of its own
        // With primary 0, "e" plus U+0301 ties with "é" on letters and differs only at the accent
        // level.
        out.push_back({0, 0x400 + cp, 0});
        return;
    }
    if (cp == 0xA0 || (cp >= 0x2000 && cp <= 0x200B) || cp == 0x3000) {
        out.push_back({kSpace, 0, 0});
        return;
    }
    char base = 0;
    if (cp >= 0xC0 && cp <= 0xFF) base = kLatin1[cp - 0xC0];
    else if (cp >= 0x100 && cp <= 0x17F) base = kLatinExtA[cp - 0x100];
    else if (cp < 0x180) {
        out.push_back({kSymbol + cp, 0, 0});
        return;
    } else {
        out.push_back({kOther + cp, 0, 0});
        return;
    }
    // Never 0, since cp is at least 0xC0 here, so a plain letter sorts before its accented form: e
    // has 0, é (U+00E9) has 0xEA.
    std::uint32_t accent = 1 + (cp & 0xFFF);
    if (base != '*') {
        if (polish) {
            // These letters get their own primary and no accent weight. "lz" therefore sorts
            // before "ła" in Polish, while English takes ł as l and reverses them. Other accented
            // letters, such as é, fall through to their base letter.
            if (char32_t lower = polishLetter(cp)) {
                auto index = static_cast<std::uint32_t>(polishIndex(lower));
                out.push_back({kLetter + index, 0, lower == cp ? 0u : 1u});
                return;
            }
        }
        appendLetter(out, base, accent, polish);
        return;
    }
    std::string_view expansion;
    switch (cp) {
        case 0xC6: expansion = "AE"; break;
        case 0xE6: expansion = "ae"; break;
        case 0xDE: expansion = "TH"; break;
        case 0xFE: expansion = "th"; break;
        case 0xDF: expansion = "ss"; break;
        case 0x132: expansion = "IJ"; break;
        case 0x133: expansion = "ij"; break;
        case 0x152: expansion = "OE"; break;
        case 0x153: expansion = "oe"; break;
        default: out.push_back({kSymbol + cp, 0, 0}); return;  // multiplication and division signs
    }
    // Only the first letter carries the accent weight, so "ß" ties with "ss" on letters and then
    // sorts after it.
    appendLetter(out, expansion[0], accent, polish);
    appendLetter(out, expansion[1], 0, polish);
}

std::vector<Element> elements(std::string_view s, bool polish) {
    std::vector<Element> out;
    // The byte length is enough: two elements come only from characters of two or more bytes.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) appendElements(nextCodePoint(s, i), polish, out);
    return out;
}

template <class Weight>
int compareLevel(const std::vector<Element>& a, const std::vector<Element>& b, Weight weight,
                 bool skipZero) {
    std::size_t i = 0, j = 0;
    for (;;) {
        // Skipping comes before the end test, so trailing zero weights do not make a text count as
        // longer.
        if (skipZero) {
            while (i < a.size() && weight(a[i]) == 0) ++i;
            while (j < b.size() && weight(b[j]) == 0) ++j;
        }
        bool endA = i >= a.size(), endB = j >= b.size();
        // The text that runs out first sorts first: "ab" before "abc".
        if (endA || endB) return endA && endB ? 0 : endA ? -1 : 1;
        std::uint32_t wa = weight(a[i++]), wb = weight(b[j++]);
        if (wa != wb) return wa < wb ? -1 : 1;
    }
}

int collate(std::string_view a, std::string_view b, bool polish) {
    auto ea = elements(a, polish), eb = elements(b, polish);
    // Each level runs over the whole text before the next one counts, so a later letter outranks
    // an earlier accent or capital.
    if (int r = compareLevel(ea, eb, [](const Element& e) { return e.primary; }, true)) return r;
    // Zeros stay in here, because they keep the weights aligned by position: "cote" and "coté"
    // differ at the fourth element.
    if (int r = compareLevel(ea, eb, [](const Element& e) { return e.secondary; }, false)) return r;
    if (int r = compareLevel(ea, eb, [](const Element& e) { return e.tertiary; }, false)) return r;
    // Different texts can tie on all three levels, as a tab and a space do; the bytes then decide,
    // so 0 means identical.
    int r = a.compare(b);
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

}  // namespace

int Culture::compareEnglish(std::string_view a, std::string_view b) { return collate(a, b, false); }
int Culture::comparePolish(std::string_view a, std::string_view b) { return collate(a, b, true); }

}  // namespace fab
