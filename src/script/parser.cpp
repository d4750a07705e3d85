/*
 * Turns expression texts into programs and runs them on a stack of values. Infix text passes
 * through postfix on its way to a program, while CalcPostfix starts from postfix; each notation
 * has its own cache, as the same text can mean different things in the two. Arguments of calls
 * stay texts inside the program and are evaluated when needed, so Run, Fetch and EvaluateArgument
 * call each other recursively. Names and other calls are answered by OnGetValue and OnFunction.
 */
#include "script/parser.h"

#include <algorithm>

#include <QVarLengthArray>

#include "platform/number_format.h"
#include "script/depth_guard.h"
#include "script/operators.h"
#include "script/postfix.h"

namespace qv {
namespace {

using TKind = TInstruction::TKind;

/// Far more than a template holds; only texts that come from data can fill the cache.
constexpr std::size_t kMaxCachedPrograms = 4096;
constexpr int kUsualStackSize = 8;

/// The program is shared because a nested evaluation can empty the cache while it runs.
template <class Cache, class Compile>
std::shared_ptr<const TProgram> CachedProgram(Cache& cache, const TText& text, Compile compile) {
    if (const auto found = cache.find(text); found != cache.end()) {
        return found->second;
    }
    if (cache.size() >= kMaxCachedPrograms) {
        cache.clear();
    }
    // The text is compiled before anything is inserted, so one that raises leaves no entry and
    // raises again next time.
    return cache.emplace(text, std::make_shared<const TProgram>(compile(text))).first->second;
}

}  // namespace

TText TQVParser::InfixToPostfix(const TText& expression) {
    return ConvertToPostfix(expression);
}

std::shared_ptr<const TProgram> TQVParser::ProgramOfExpression(const TText& expression) {
    return CachedProgram(FExpressions, expression,
                         [](const TText& text) { return CompilePostfix(ConvertToPostfix(text)); });
}

TVariant TQVParser::Evaluate(const TText& expression) {
    // The temporary shared pointer lives until Run returns, which keeps the program alive if a
    // nested evaluation clears the cache.
    return Run(*ProgramOfExpression(expression));
}

TVariant TQVParser::EvaluateArgument(const TVariant& argument) {
    const TText* text = argument.TextIf();
    // A value that is not text is written out and read as an expression: the number 5 is evaluated
    // as "5".
    return text ? Evaluate(*text) : Evaluate(argument.ToText());
}

TVariant TQVParser::CalcPostfix(const TText& postfix) {
    return Run(*CachedProgram(FPostfixTexts, postfix, CompilePostfix));
}

// The postfix of 2 + 3 * 4 leaves 2, 3, 4 on the stack, then 2, 12, then 14. Each operator relies
// on its operands being there already.
TVariant TQVParser::Run(const TProgram& program) {
    const TDepthGuard depth;
    QVarLengthArray<TVariant, kUsualStackSize> stack;
    for (const TInstruction& instruction : program.Instructions) {
        if (instruction.Kind == TKind::Unary) {
            stack.back() = ApplyUnary(instruction.Operator, stack.back());
        } else if (instruction.Kind == TKind::Binary) {
            TVariant& left = stack[stack.size() - 2];
            left = ApplyBinary(instruction.Operator, left, stack.back());
            stack.pop_back();
        } else {
            // The slot is filled before the callback runs. A handler that leaves it alone thus
            // gives 0 for the first value on the stack and an empty variant for a later one.
            // Nested evaluations use stacks of their own, so the reference passed to Fetch stays
            // valid.
            stack.push_back(stack.empty() ? TVariant(0) : TVariant());
            Fetch(instruction, stack.back());
        }
    }
    return stack.empty() ? TVariant(0) : std::move(stack.front());
}

void TQVParser::Fetch(const TInstruction& instruction, TVariant& value) {
    const auto& arguments = instruction.Arguments;
    switch (instruction.Kind) {
        case TKind::Name:
            if (OnGetValue) {
                OnGetValue(instruction.Name, value);
            }
            break;
        case TKind::Call:
            if (OnFunction) {
                OnFunction(instruction.Name, arguments[0], arguments[1], arguments[2], value);
            }
            break;
        case TKind::Copy: value = Copy(arguments); break;
        case TKind::If: value = Choose(arguments); break;
        case TKind::StrToDate: value = StrToDate(EvaluateArgument(arguments[0]).ToText()); break;
        case TKind::StrToTime: value = StrToTime(EvaluateArgument(arguments[0]).ToText()); break;
        default: value = instruction.Constant; break;
    }
}

TVariant TQVParser::Copy(std::span<const TVariant> arguments) {
    // Position and count are computed before the text, which matters when arguments have effects.
    const int position = StrToInt(EvaluateArgument(arguments[1]).ToText());
    const int count = StrToInt(EvaluateArgument(arguments[2]).ToText());
    return Substring(EvaluateArgument(arguments[0]).ToText(), position, count);
}

TVariant TQVParser::Choose(std::span<const TVariant> arguments) {
    // By way of its text, so a boolean is no condition.
    const double condition = StrToFloat(EvaluateArgument(arguments[0]).ToText());
    // Only the chosen branch is evaluated, so the other can neither fail nor have an effect. A
    // condition of 2 takes the first branch; 0.5 and -1 take the second.
    return EvaluateArgument(arguments[condition >= 1 ? 1 : 2]);
}

// Checks names and calls without computing anything.
bool TQVParser::UsesOnly(const TText& expression, const TNameTest& allowName, const TNameTest& allowFunction) {
    const auto isAllowed = [&](const TInstruction& instruction) {
        if (instruction.Kind == TKind::Name) {
            return allowName(instruction.Name);
        }
        if (instruction.Kind == TKind::Call && !allowFunction(instruction.Name)) {
            return false;
        }
        // Argument texts are checked recursively, including both branches of a condition, though a
        // run would take just one. Arguments that are not text hold no names and pass.
        return std::ranges::all_of(instruction.Arguments, [&](const TVariant& argument) {
            return !argument.IsText() || UsesOnly(*argument.TextIf(), allowName, allowFunction);
        });
    };
    try {
        const TDepthGuard depth;
        // Held here because checking the arguments compiles further texts, which can empty the
        // cache during the loop.
        const std::shared_ptr<const TProgram> program = ProgramOfExpression(expression);
        return std::ranges::all_of(program->Instructions, isAllowed);
    } catch (const EError&) {
        // A text that does not compile counts as not allowed instead of raising.
        return false;
    }
}

}  // namespace qv
