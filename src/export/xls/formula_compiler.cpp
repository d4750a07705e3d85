/*
 * Translates the text of a formula into the postfix tokens of BIFF in a single pass from left to
 * right. Operands go straight to the output, while operators and open brackets wait on a stack
 * until something that binds less tightly, a separator, a closing bracket or the end releases
 * them. Next to the stack, one state says whether an operand, an argument or an operator may
 * follow; it tells a sign from a binary operator and catches misplaced symbols. References to
 * sheets collect in a table that belongs to the compiler and outlasts the single formula.
 */
#include "export/xls/formula_compiler.h"

#include <optional>
#include <vector>

#include "export/xls/formula_functions.h"
#include "platform/errors.h"

namespace qv {
namespace {

constexpr int kParenthesisToken = 0x15;
constexpr int kMissingArgumentToken = 0x16;
constexpr int kStringToken = 0x17;
constexpr int kIntegerToken = 0x1E;
constexpr int kNumberToken = 0x1F;
constexpr int kFunctionToken = 0x42;

// Exclusive: 65534 is written as an integer token, 65535 as a floating-point number.
constexpr unsigned kIntegerLimit = 0xFFFF;
constexpr int kMaxArguments = 30;

// A higher priority binds more tightly.
struct TOperator {
    QStringView Text;
    int Priority;
    int Token;
};

// The lookup compares whole texts, so ">" cannot be mistaken for the start of ">=".
constexpr TOperator kBinaryOperators[] = {
    {u">=", 2, 0x0C}, {u"<=", 2, 0x0A}, {u"<>", 2, 0x0E}, {u"=", 2, 0x0B}, {u">", 2, 0x0D}, {u"<", 2, 0x09},
    {u"&", 3, 0x08},  {u"+", 4, 0x03},  {u"-", 4, 0x04},  {u"*", 5, 0x05}, {u"/", 5, 0x06}, {u"^", 6, 0x07},
};
constexpr TOperator kPercent{u"%", 7, 0x14};
// Signs bind more tightly than "^", as in a spreadsheet: -2^2 gives the tokens 2, minus sign, 2, ^
// and thus 4.
constexpr TOperator kUnaryPlus{u"+", 8, 0x12};
constexpr TOperator kUnaryMinus{u"-", 8, 0x13};

[[noreturn]] void Error(const QString& message) {
    throw EError(message);
}

[[noreturn]] void InvalidSymbol(QStringView symbol) {
    Error(QString("Invalid symbol [%1]").arg(symbol));
}

const TOperator& LookupOperator(QStringView text) {
    for (const TOperator& entry : kBinaryOperators) {
        if (entry.Text == text) {
            return entry;
        }
    }
    Error(QString("Unknown operator [%1]").arg(text));
}

bool IsOneOf(QChar c, QStringView set) {
    return set.contains(c);
}

// Takes in tabs and line breaks too, as all control characters lie below the space.
bool IsBlank(QChar c) {
    return c <= u' ';
}

bool IsSign(QChar c) {
    return IsOneOf(c, u"+-");
}

bool IsOperatorChar(QChar c) {
    return IsOneOf(c, u"%&*+-/<=>^");
}

bool IsNumberChar(QChar c) {
    return IsOneOf(c, u".0123456789");
}

bool IsIdentifierStart(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || IsOneOf(c, u"$'[");
}

// The colon and the exclamation mark belong to a name, so Sheet2!A1:B2 reaches CompileReference in
// one piece.
bool IsIdentifierChar(QChar c) {
    return IsIdentifierStart(c) || IsNumberChar(c) || IsOneOf(c, u"!:@]_");
}

/// An operator waiting for its right operand, or an open bracket.
struct TStackItem {
    const TOperator* Operator = nullptr;    ///< None for a bracket.
    std::optional<std::uint16_t> Function;  ///< Set for the bracket of a call.
    int ArgumentCount = 0;                  ///< The arguments finished so far.
};
using TQvCompileOpStack = std::vector<TStackItem>;

/// The shunting-yard translation of one formula.
class TTranslation {
public:
    TTranslation(QStringView formula, TQvExtRefs& refs) : FRest(formula), FRefs(refs) {}

    TBiffBytes Run() {
        TakeWhile(IsBlank);
        // The leading equals sign may be missing.
        Skip(u'=');
        QStringView last;
        for (TakeWhile(IsBlank); !FRest.isEmpty(); TakeWhile(IsBlank)) {
            // Remembers where the latest symbol began, for the error at the end: "1+" complains
            // about "+". For an empty formula it stays empty, and the same check rejects it.
            last = FRest.first(1);
            TranslateNext(FRest.front());
        }
        ReleaseOperators();
        // All operators are out by now, so whatever is left is a bracket that was never closed.
        if (!FStack.empty()) {
            Error("Invalid brackets");
        }
        if (FExpected != TExpected::Operator) {
            InvalidSymbol(last);
        }
        return FTokens;
    }

private:
    /// What may come next. An argument is an operand that may be left out.
    enum class TExpected { Operand, Argument, Operator };

    void TranslateNext(QChar c) {
        if (IsIdentifierStart(c)) {
            TranslateIdentifier();
        } else if (IsNumberChar(c)) {
            TranslateNumber();
        } else if (Skip(u'"')) {
            TranslateString();
        } else if (Skip(u';')) {
            TranslateSeparator();
        } else if (Skip(u'(')) {
            OpenBracket(u"(", std::nullopt);
        } else if (Skip(u')')) {
            CloseBracket();
        } else if (Skip(u'%')) {
            TranslatePercent();
        } else if (IsOperatorChar(c)) {
            TranslateOperators();
        } else {
            InvalidSymbol(FRest.first(1));
        }
    }

    void TranslateIdentifier() {
        const QStringView name = TakeWhile(IsIdentifierChar);
        TakeWhile(IsBlank);
        // Only the bracket after a name tells a function from a reference; blanks may stand
        // between them.
        if (!Skip(u'(')) {
            // Checks the position before any token is written, and from here on an operator must
            // follow.
            AcceptOperand(name);
            CompileReference(name, FRefs, FTokens);
        } else if (const auto function = LookupFunction(name)) {
            OpenBracket(name, function);
        } else {
            Error(QString("Unknown function [%1]").arg(name));
        }
    }

    void TranslateNumber() {
        const QStringView digits = TakeWhile(IsNumberChar);
        AcceptOperand(digits);
        bool valid = false;
        if (const unsigned integer = digits.toUInt(&valid); valid && integer < kIntegerLimit) {
            FTokens.Byte(kIntegerToken).Word(integer);
        } else if (const double number = digits.toDouble(&valid); valid) {
            FTokens.Byte(kNumberToken).Double(number);
        } else {
            Error(QString("Invalid number [%1]").arg(digits));
        }
    }

    void TranslateString() {
        const QStringView text = TakeWhile([](QChar c) { return c != u'"'; });
        if (!Skip(u'"') || text.size() > kBiffMaxShortTextLength) {
            Error("Invalid string");
        }
        // An error shows just the quotation mark, not the whole text.
        AcceptOperand(u"\"");
        FTokens.Byte(kStringToken).ShortText(text);
    }

    // Percent follows its operand, so it never waits on the stack. Only signs bind more tightly
    // and go out first: 2^50% becomes 2, 50, %, ^. The state stays as it is, since the result is
    // again a complete operand.
    void TranslatePercent() {
        RequireOperandBefore(kPercent.Text);
        ReleaseOperators(kPercent.Priority);
        FTokens.Byte(kPercent.Token);
    }

    /// A run such as "*-" is an operator followed by a sign.
    void TranslateOperators() {
        const QStringView run = TakeWhile(IsOperatorChar);
        // In "1>=-2" the run ">=-" splits into ">=" and the sign "-". A run such as "<>" does not
        // end in a sign and stays whole.
        if (run.size() > 1 && IsSign(run.back())) {
            PushOperator(run.chopped(1));
            PushOperator(run.last(1));
        } else {
            PushOperator(run);
        }
    }

    void PushOperator(QStringView text) {
        const TOperator* entry = &LookupOperator(text);
        if (FExpected != TExpected::Operator && IsSign(text.front())) {
            // Whatever waits on the stack still lacks its operand, so a sign releases nothing.
            entry = text == kUnaryPlus.Text ? &kUnaryPlus : &kUnaryMinus;
        } else {
            RequireOperandBefore(text);
            // Operators of equal priority are released as well, which makes them group from the
            // left: 8-3-2 becomes 8, 3, -, 2, - and gives 3.
            ReleaseOperators(entry->Priority);
        }
        FStack.push_back({entry, std::nullopt});
        FExpected = TExpected::Operand;
    }

    void OpenBracket(QStringView symbol, std::optional<std::uint16_t> function) {
        // A bracket stands where an operand may stand, so "2(3)" is rejected. The state this sets
        // is replaced two lines on, because the content of the bracket comes next.
        AcceptOperand(symbol);
        FStack.push_back({nullptr, function});
        FExpected = function ? TExpected::Argument : TExpected::Operand;
    }

    void TranslateSeparator() {
        ReleaseOperators();
        // After the release the top of the stack is the nearest open bracket. It must belong to a
        // call, so "(1;2)" is an error.
        if (FStack.empty() || !FStack.back().Function) {
            Error("Parameter without function");
        }
        FinishArgument(u";");
        FExpected = TExpected::Argument;
    }

    void CloseBracket() {
        ReleaseOperators();
        if (FStack.empty()) {
            Error("Invalid brackets");
        }
        const TStackItem& bracket = FStack.back();
        if (bracket.Function) {
            // An empty pair of brackets means no arguments, but after a separator even nothing
            // counts as one: F() has 0 arguments, F(1;) has 2, the second of them missing.
            const bool hasArguments = FExpected != TExpected::Argument || bracket.ArgumentCount > 0;
            if (hasArguments) {
                FinishArgument(u")");
            }
            // FinishArgument raises the count in the stack item itself, so the reference taken
            // above already shows the final number.
            FTokens.Byte(kFunctionToken).Byte(bracket.ArgumentCount).Word(*bracket.Function);
        } else {
            RequireOperandBefore(u")");
            FTokens.Byte(kParenthesisToken);
        }
        FStack.pop_back();
        // The closed bracket now counts as a finished operand.
        FExpected = TExpected::Operator;
    }

    // Closes the argument before a separator or the closing bracket. One that was left out gets a
    // token of its own, so that the count matches the operands in the output; one that breaks off,
    // as in F(1+;2), is an error.
    void FinishArgument(QStringView symbol) {
        if (FExpected == TExpected::Argument) {
            FTokens.Byte(kMissingArgumentToken);
        } else {
            RequireOperandBefore(symbol);
        }
        if (++FStack.back().ArgumentCount > kMaxArguments) {
            Error("Too many parameters");
        }
    }

    /// Writes the waiting operators of at least this priority, down to the nearest open bracket.
    void ReleaseOperators(int priority = 0) {
        // The default priority of 0 lies below that of all operators and so releases everything
        // down to the bracket, which stops the loop by having no operator.
        while (!FStack.empty() && FStack.back().Operator && FStack.back().Operator->Priority >= priority) {
            FTokens.Byte(FStack.back().Operator->Token);
            FStack.pop_back();
        }
    }

    void AcceptOperand(QStringView symbol) {
        if (FExpected == TExpected::Operator) {
            InvalidSymbol(symbol);
        }
        FExpected = TExpected::Operator;
    }

    void RequireOperandBefore(QStringView symbol) const {
        if (FExpected != TExpected::Operator) {
            InvalidSymbol(symbol);
        }
    }

    bool Skip(QChar c) {
        if (!FRest.startsWith(c)) {
            return false;
        }
        FRest = FRest.sliced(1);
        return true;
    }

    // The result may be empty. It is a view into the formula, like FRest, so the caller's text
    // must outlive the translation.
    QStringView TakeWhile(bool (*belongs)(QChar)) {
        qsizetype length = 0;
        while (length < FRest.size() && belongs(FRest[length])) {
            ++length;
        }
        const QStringView run = FRest.first(length);
        FRest = FRest.sliced(length);
        return run;
    }

    QStringView FRest;
    TQvExtRefs& FRefs;
    TQvCompileOpStack FStack;
    TExpected FExpected = TExpected::Operand;
    TBiffBytes FTokens;
};

}  // namespace

TBiffBytes TQvExcelFormulaCompiler::CompileFormula(QStringView formula) {
    // Each formula gets a fresh stack and output, while the table of references is shared by all
    // formulas of this compiler.
    return TTranslation(formula, FReferences).Run();
}

}  // namespace qv
