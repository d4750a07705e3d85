/*
 * Cuts the borrowed bytes into tokens, one for each call of Next, until End. Every step shortens
 * FRest through Take, which gives fewer bytes than asked near the end of the input. Next decides
 * on one byte, and a backslash leads through ReadControl to a control word, a control symbol or an
 * escaped byte of text.
 */
#include "platform/richtext/rtf_lexer.h"

#include <algorithm>
#include <charconv>

namespace qv {
namespace {

using enum TRtfToken::TKind;

bool IsLetter(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

}  // namespace

std::string_view TRtfLexer::Take(std::size_t count) {
    const std::string_view taken = FRest.substr(0, count);
    FRest.remove_prefix(taken.size());
    return taken;
}

TRtfToken TRtfLexer::Next() {
    while (!FRest.empty()) {
        switch (const char byte = Take(1).front()) {
            case '{': return {GroupStart};
            case '}': return {GroupEnd};
            case '\\': return ReadControl();
            case '\r':
            case '\n':
            case '\0': break;
            default: return {.Kind = Byte, .Byte = byte};
        }
    }
    return {End};
}

TRtfToken TRtfLexer::ReadControl() {
    if (FRest.empty()) {
        return {End};
    }
    if (IsLetter(FRest.front())) {
        return ReadControlWord();
    }
    // A control symbol is a single character that is not a letter, and unlike a control word it
    // takes neither a parameter nor a following space.
    const std::string_view symbol = Take(1);
    switch (symbol.front()) {
        case '\\':
        case '{':
        case '}': return {.Kind = Byte, .Byte = symbol.front()};
        case '\r':
        case '\n': return {Control, "par"};
        case '\'': {
            const std::string_view digits = Take(2);
            if (digits.size() < 2) {
                return {End};  // cut short inside the escape, which stands for nothing yet
            }
            // Stays '?' when the two characters are not hexadecimal, since from_chars then leaves
            // it alone.
            unsigned char code = '?';
            std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
            return {.Kind = Byte, .Byte = static_cast<char>(code)};
        }
        default: return {Control, symbol};
    }
}

TRtfToken TRtfLexer::ReadControlWord() {
    // The braces evaluate from left to right, so the word is taken before its parameter is read:
    // "fs24 x" gives "fs" and 24, and the space below goes with them.
    const TRtfToken token{Control, Take(std::ranges::find_if_not(FRest, IsLetter) - FRest.begin()), ReadParameter()};
    if (FRest.starts_with(' ')) {
        Take(1);
    }
    // Raw bytes follow this word, and skipping them keeps a brace or backslash among them from
    // being read as RTF.
    if (token.Word == "bin") {
        Take(std::max(0, token.Parameter.value_or(0)));
    }
    return token;
}

std::optional<int> TRtfLexer::ReadParameter() {
    int value = 0;  // stays 0 when the number is out of range
    // A minus sign counts as part of the number; without digits nothing is taken, and the
    // parameter is absent.
    const char* end = std::from_chars(FRest.data(), FRest.data() + FRest.size(), value).ptr;
    return Take(end - FRest.data()).empty() ? std::nullopt : std::optional(value);
}

}  // namespace qv
