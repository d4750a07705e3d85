// TScanner reads the operands of expressions, postfix texts and scripts. It steps over whole characters, because the
// second byte of a Chinese one can look like a bracket. It refers to its text, which has to outlive it.
#pragma once

#include <string_view>
#include <vector>

#include "platform/text.h"

namespace qv {

class TScanner {
public:
    /// The characters that end a name or a number in postfix text.
    static constexpr std::string_view kPostfixDelimiters = " \r()*+-/<=>[";
    /// In what people write, a tab and a line feed separate too; in postfix text they are operators.
    static constexpr std::string_view kInfixDelimiters = " \r\n\t()*+-/<=>[";

    explicit TScanner(const TText& text) : FBytes(text.Bytes()) {}
    explicit TScanner(TText&&) = delete;

    std::size_t Position() const { return FPosition; }
    void SetPosition(std::size_t position) { FPosition = position; }
    bool AtEnd() const { return FPosition >= FBytes.size(); }
    /// The byte at the position; 0 at the end.
    char Peek() const { return AtEnd() ? '\0' : FBytes[FPosition]; }
    /// The text from an earlier position to this one.
    TText Since(std::size_t start) const { return TText::FromBytes(FBytes.substr(start, FPosition - start)); }

    /// Steps over one character, unless at the end.
    void Advance() { FPosition += AtEnd() ? 0 : CharSizeAt(FBytes, FPosition); }
    /// Steps over the ASCII text when it comes next, in either case.
    bool Take(std::string_view upperCase);
    /// Steps over blanks and control characters.
    void SkipBlanks();

    /// Up to the next delimiter that stands outside double quotes.
    TText ReadIdentifier(std::string_view delimiters);
    /// From an opening quote: the value of the literal, which without a closing quote runs to the end.
    TText ReadQuotedString();
    /// From an opening bracket past the matching one; false when the text ends first.
    bool SkipBrackets();
    /// From an opening bracket: the text between the outermost brackets.
    TText ReadBracketOperand();
    /// From an opening parenthesis: the argument texts with their blanks. Raises when the list does not close.
    std::vector<TText> SplitCallArgs();

private:
    std::string_view FBytes;
    std::size_t FPosition = 0;
};

constexpr bool IsDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

constexpr bool IsSpaceOrControl(char byte) {
    return static_cast<unsigned char>(byte) <= ' ';
}

}  // namespace qv
