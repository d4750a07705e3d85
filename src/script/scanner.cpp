/*
 * Moves one position, FPosition, over the bytes of an expression or postfix text and cuts out
 * words, quoted texts, brackets and call arguments. The readers of enclosed parts expect to stand
 * on the opening byte and stop just behind the closing one. An unclosed quote or bracket runs to
 * the end, whereas an unclosed call raises.
 */
#include "script/scanner.h"

#include <algorithm>

#include "script/parser.h"

namespace qv {

// The argument must be upper-cased, since only the scanned bytes are folded. Without a match the
// position stays.
bool TScanner::Take(std::string_view upperCase) {
    const auto toUpper = [](char byte) { return byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte; };
    const bool found = std::ranges::equal(FBytes.substr(FPosition, upperCase.size()), upperCase, {}, toUpper);
    FPosition += found ? upperCase.size() : 0;
    return found;
}

void TScanner::SkipBlanks() {
    while (!AtEnd() && IsSpaceOrControl(Peek())) {
        Advance();
    }
}

// Delimiters inside double quotes do not end the word, and the quotes stay in it.
TText TScanner::ReadIdentifier(std::string_view delimiters) {
    const std::size_t start = FPosition;
    for (bool quoted = false; !AtEnd() && (quoted || delimiters.find(Peek()) == std::string_view::npos); Advance()) {
        quoted = quoted != (Peek() == '"');
    }
    return Since(start);
}

TText TScanner::ReadQuotedString() {
    TText value;
    Advance();
    while (!AtEnd()) {
        // A quote followed by another is content: the first is dropped and the second added.
        if (Take("'") && Peek() != '\'') {
            break;
        }
        value += FBytes[FPosition++];
    }
    return value;
}

bool TScanner::SkipBrackets() {
    int depth = 0;
    char openQuote = '\0';
    while (!AtEnd()) {
        const char byte = Peek();
        Advance();
        if (openQuote != '\0') {
            openQuote = byte == openQuote ? '\0' : openQuote;
        } else if (byte == '\'' || byte == '"') {
            openQuote = byte;
        } else if (byte == '[') {
            ++depth;
        } else if (byte == ']' && --depth == 0) {
            return true;
        }
    }
    return false;
}

TText TScanner::ReadBracketOperand() {
    const std::size_t start = FPosition + 1;
    const bool closed = SkipBrackets();
    // For [b[1]] this gives b[1].
    return TText::FromBytes(FBytes.substr(start, FPosition - start - (closed ? 1 : 0)));
}

// Only commas outside inner parentheses and single quotes separate: (a, g(b, c)) gives two texts,
// and () gives one empty text.
std::vector<TText> TScanner::SplitCallArgs() {
    std::vector<TText> arguments;
    Advance();
    std::size_t start = FPosition;
    int depth = 1;
    for (bool quoted = false; !AtEnd(); Advance()) {
        const char byte = Peek();
        quoted = quoted != (byte == '\'');
        if (quoted) {
            continue;
        }
        depth += byte == '(' ? 1 : byte == ')' ? -1 : 0;
        if (depth == 0 || (depth == 1 && byte == ',')) {
            arguments.push_back(Since(start));
            start = FPosition + 1;
        }
        if (depth == 0) {
            Advance();
            return arguments;
        }
    }
    throw EScriptError("函数调用缺少右括号");
}

}  // namespace qv
