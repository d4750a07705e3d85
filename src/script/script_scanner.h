// TScriptScanner reads the words of a script and checks the syntax of its expressions. What an expression means is the
// parser's business; this only finds where it ends.
#pragma once

#include <initializer_list>
#include <optional>

#include "script/parser.h"
#include "script/scanner.h"

namespace qv {

class ESyntaxError : public EScriptError {
public:
    ESyntaxError(const TText& message, std::size_t position) : EScriptError(message), Position(position) {}

    std::size_t Position;
};

class TScriptScanner : public TScanner {
public:
    using TScanner::TScanner;

    /// A variable as the target of a statement.
    struct TVariableRef {
        TText Name;
        std::optional<TText> Index;

        TText Text() const { return Index ? Name + "[" + *Index + "]" : Name; }
    };

    /// Raises ESyntaxError at the next word.
    [[noreturn]] void Fail(const TText& message);

    /// True when the next word, a run of characters above the blank, is the keyword. The position stays.
    bool PeekWord(std::string_view keyword);
    /// Steps over the next word when it is the keyword.
    bool TakeWord(std::string_view keyword);
    /// Steps over the beginning of the next word when that is the given text.
    bool TakePrefix(std::string_view prefix);
    /// A run of digits, possibly empty.
    TText ReadDigits();
    /// Digits with a colon directly after them; gives the digits.
    std::optional<TText> CheckLabel();
    /// A name, optionally indexed, that is not a call.
    std::optional<TVariableRef> CheckVariableRef();
    /// Checks an expression and gives its text.
    TText ReadExpression();

private:
    bool TakeAnyPrefix(std::initializer_list<std::string_view> prefixes);
    bool SkipName();
    void CheckExpression();
    void CheckTerms();
    void CheckFactor();
    void CheckBrackets();
    void CheckArguments();
};

}  // namespace qv
