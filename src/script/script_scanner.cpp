/*
 * Finds out by recursive descent where the words and expressions of a script end. The Check
 * methods for expressions build nothing: they move the position forward or raise through Fail, and
 * ReadExpression then cuts out the text they passed. An expression consists of terms, a term of
 * factors, and a sign, a parenthesis or an argument list in a factor leads back to a whole
 * expression. Where a failed attempt leaves the position differs between the methods, and callers
 * depend on it.
 */
#include "script/script_scanner.h"

#include <algorithm>

#include "script/depth_guard.h"

namespace qv {
namespace {

bool IsLetter(char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

}  // namespace

void TScriptScanner::Fail(const TText& message) {
    SkipBlanks();
    throw ESyntaxError(message, Position());
}

bool TScriptScanner::PeekWord(std::string_view keyword) {
    const std::size_t start = Position();
    const bool found = TakeWord(keyword);
    SetPosition(start);
    return found;
}

// The end of the text also ends a word, because Peek gives 0 there. END is found in "END x" but
// not in "END;" or "ENDED". On failure the position returns to before the blanks.
bool TScriptScanner::TakeWord(std::string_view keyword) {
    const std::size_t start = Position();
    const bool found = TakePrefix(keyword) && IsSpaceOrControl(Peek());
    if (!found) {
        SetPosition(start);
    }
    return found;
}

// The blanks stay skipped when the prefix is missing. CheckFactor relies on this when it goes on
// to Peek at the next character.
bool TScriptScanner::TakePrefix(std::string_view prefix) {
    SkipBlanks();
    return Take(prefix);
}

bool TScriptScanner::TakeAnyPrefix(std::initializer_list<std::string_view> prefixes) {
    return std::ranges::any_of(prefixes, [&](std::string_view prefix) { return TakePrefix(prefix); });
}

TText TScriptScanner::ReadDigits() {
    const std::size_t start = Position();
    while (IsDigit(Peek())) {
        Advance();
    }
    return Since(start);
}

std::optional<TText> TScriptScanner::CheckLabel() {
    SkipBlanks();
    const std::size_t start = Position();
    TText digits = ReadDigits();
    if (!digits.IsEmpty() && Take(":")) {
        return digits;
    }
    SetPosition(start);
    return std::nullopt;
}

bool TScriptScanner::SkipName() {
    if (!IsLetter(Peek())) {
        return false;
    }
    while (IsLetter(Peek()) || IsDigit(Peek()) || Peek() == '.' || Peek() == '_') {
        Advance();
    }
    return true;
}

std::optional<TScriptScanner::TVariableRef> TScriptScanner::CheckVariableRef() {
    SkipBlanks();
    const std::size_t start = Position();
    // A parenthesis directly behind the name means a call. The position goes back so that the
    // caller can read all of it as an expression.
    if (!SkipName() || Peek() == '(') {
        SetPosition(start);
        return std::nullopt;
    }
    TVariableRef variable{Since(start), std::nullopt};
    if (Peek() == '[') {
        const std::size_t bracket = Position();
        // The first pass raises when the closing bracket is missing; the second starts again at
        // the opening one to get the text.
        CheckBrackets();
        SetPosition(bracket);
        variable.Index = ReadBracketOperand();
    }
    return variable;
}

TText TScriptScanner::ReadExpression() {
    const std::size_t start = Position();
    CheckExpression();
    return Since(start).Trimmed();
}

void TScriptScanner::CheckExpression() {
    // Each recursion of the expression check comes through here, so one guard exists for every
    // level that is still open.
    const TDepthGuard depth;
    CheckTerms();
    // Longer operators come first, or "<" would match the start of "<=" and leave "=" behind. Only
    // one comparison is taken here: a<b<c ends before the second "<".
    if (TakeAnyPrefix({">=", "<=", "<>", "<", "=", ">"})) {
        CheckTerms();
    }
}

// Which of these operators binds more tightly makes no difference to what is accepted.
void TScriptScanner::CheckTerms() {
    do {
        CheckFactor();
    } while (TakeAnyPrefix({"+", "-", "OR", "*", "/", "AND", "MOD"}));
}

void TScriptScanner::CheckFactor() {
    if (TakeAnyPrefix({"+", "-"}) || TakeWord("NOT")) {
        CheckExpression();
    } else if (TakePrefix("(")) {
        CheckExpression();
        if (!TakePrefix(")")) {
            Fail("Need \")\" here");
        }
    } else if (Peek() == '[') {  // NOLINT(bugprone-branch-clone): brackets in place of a name, and then behind one
        CheckBrackets();
    } else if (Peek() == '\'') {
        ReadQuotedString();
        // ReadQuotedString does not report a missing quote but runs to the end, so there the last
        // byte is looked at.
        if (AtEnd() && Since(Position() - 1) != "'") {
            Fail("Need \"'\" here");
        }
    } else if (IsDigit(Peek())) {
        ReadDigits();
        if (Take(".")) {
            ReadDigits();
        }
    } else if (!SkipName()) {
        Fail("Need an expression here");
    } else if (Peek() == '[') {
        // Brackets and parentheses belong to a name only when they follow it directly, as neither
        // Peek nor Take skips blanks.
        CheckBrackets();
    } else if (Take("(")) {
        CheckArguments();
    }
}

void TScriptScanner::CheckBrackets() {
    if (!SkipBrackets()) {
        Fail("Need \"]\" here");
    }
}

void TScriptScanner::CheckArguments() {
    if (TakePrefix(")")) {
        return;
    }
    do {
        CheckExpression();
    } while (TakePrefix(","));
    if (!TakePrefix(")")) {
        Fail("Need \",\" or \")\" here");
    }
}

}  // namespace qv
