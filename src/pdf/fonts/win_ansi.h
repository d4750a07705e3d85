// The WinAnsi encoding (code page 1252) of the single-byte fonts.
#pragma once

#include <cstdint>

namespace qv {

inline constexpr char16_t kNoBreakSpace = 0xA0;

/// Whether the character is written through a single-byte font. U+00FF is not, although it has a code.
bool IsWinAnsiChar(char32_t character);

/// 0 for a character that fails IsWinAnsiChar.
std::uint8_t UnicodeToWinAnsi(char32_t character);

/// The five undefined codes stand for themselves.
char16_t WinAnsiToUnicode(std::uint8_t code);

}  // namespace qv
