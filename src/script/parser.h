// TQVParser computes expressions. It knows operators, literals and four built-in functions (COPY, IF, STRTODATE,
// STRTOTIME); every name and every other call goes to its owner's callbacks.
//
// An expression is first converted to postfix text, which templates store and hosts may hand in (see postfix.h). Each
// text is compiled once and the result kept, so evaluating it again costs only the computation. Evaluation is
// re-entrant: callbacks evaluate their argument texts on the same parser.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <unordered_map>

#include "platform/errors.h"
#include "platform/variant.h"

namespace qv {

/// An expression or a script that is malformed or cannot be computed.
class EScriptError : public EError {
public:
    using EError::EError;
};

/// A plain name arrives upper-cased, a bracketed one as written.
using TGetPValueEvent = std::function<void(const TText& name, TVariant& value)>;
/// The name arrives upper-cased and the arguments as unevaluated texts, empty for a missing one.
using TFunctionEvent = std::function<void(const TText& name, const TVariant& p1, const TVariant& p2, const TVariant& p3,
                                          TVariant& result)>;

struct TInstruction;
struct TProgram;

class TQVParser {
public:
    // What a callback leaves alone is 0 as the first operand of an expression, and empty elsewhere.
    TGetPValueEvent OnGetValue;
    TFunctionEvent OnFunction;

    TVariant Evaluate(const TText& expression);
    /// Evaluates an argument as a function callback receives it.
    TVariant EvaluateArgument(const TVariant& argument);
    static TText InfixToPostfix(const TText& expression);
    TVariant CalcPostfix(const TText& postfix);

    using TNameTest = std::function<bool(const TText& name)>;
    /// True when every name that the expression can read, and every function beyond the built-in ones that it can
    /// call, passes its test. The arguments of calls are taken as expressions; a malformed one fails.
    bool UsesOnly(const TText& expression, const TNameTest& allowName, const TNameTest& allowFunction);

private:
    using TProgramCache = std::unordered_map<TText, std::shared_ptr<const TProgram>>;

    std::shared_ptr<const TProgram> ProgramOfExpression(const TText& expression);
    TVariant Run(const TProgram& program);
    void Fetch(const TInstruction& instruction, TVariant& value);
    TVariant Copy(std::span<const TVariant> arguments);
    TVariant Choose(std::span<const TVariant> arguments);

    TProgramCache FExpressions;
    TProgramCache FPostfixTexts;
};

}  // namespace qv
