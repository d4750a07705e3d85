/*
 * Converts between Unicode and WinAnsi codes: most codes equal their character, and the 32 from
 * 0x80 go through a table that is searched in one direction and indexed in the other.
 */
#include "pdf/fonts/win_ansi.h"

#include <algorithm>
#include <array>

namespace qv {
namespace {

// The only codes that differ from Latin-1.
constexpr std::uint8_t kFirstSpecial = 0x80;
constexpr std::array<char16_t, 32> kSpecials = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
constexpr char16_t kHighestSpecial = *std::max_element(kSpecials.begin(), kSpecials.end());

bool IsSpecial(char32_t code) {
    return code >= kFirstSpecial && code < kFirstSpecial + kSpecials.size();
}

}  // namespace

// Code 0 also means failure, so U+0000 is tested apart.
bool IsWinAnsiChar(char32_t character) {
    return character == 0 || UnicodeToWinAnsi(character) != 0;
}

std::uint8_t UnicodeToWinAnsi(char32_t character) {
    if (character < 0xFF && !IsSpecial(character)) {
        return static_cast<std::uint8_t>(character);
    }
    // Has to precede the cast to 16 bits, which would otherwise turn U+120AC into 0x20AC and find
    // the euro sign.
    if (character > kHighestSpecial) {
        return 0;
    }
    const auto found = std::ranges::find(kSpecials, static_cast<char16_t>(character));
    return found == kSpecials.end() ? 0 : static_cast<std::uint8_t>(kFirstSpecial + (found - kSpecials.begin()));
}

char16_t WinAnsiToUnicode(std::uint8_t code) {
    return IsSpecial(code) ? kSpecials[code - kFirstSpecial] : code;
}

}  // namespace qv
