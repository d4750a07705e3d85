/*
 * Computes the parts of an expression that are not live by the given rules and writes the rest
 * back as expression text. FoldExpression compiles the text to postfix, Build makes a tree of it
 * and marks the live nodes, and Fold walks down from the root. Arguments of calls are texts of
 * their own and go through FoldExpression again. With a live, [a] + 2 * 3 becomes [a] plus the
 * constant 6. Live and Changed travel up from the parts to the whole.
 */
#include "script/expression_fold.h"

#include <algorithm>
#include <array>
#include <vector>

#include "script/depth_guard.h"
#include "script/parser.h"
#include "script/postfix.h"

namespace qv {
namespace {

using TKind = TInstruction::TKind;

// Stands for a missing child, and for the root until Build has set it.
constexpr int kNone = -1;

bool IsOperand(const TInstruction& instruction) {
    return instruction.Kind != TKind::Unary && instruction.Kind != TKind::Binary;
}

bool IsCall(const TInstruction& instruction) {
    return IsOperand(instruction) && instruction.Kind != TKind::Constant && instruction.Kind != TKind::Name;
}

/// A name in brackets reaches the callback as it stands, as the parser has passed it.
TText NameText(const TText& name) {
    return "[" + name + "]";
}

/// A quote or a bracket of its own would end the brackets elsewhere.
bool StaysInBrackets(const TText& name) {
    const std::string& bytes = name.Bytes();
    // Double quotes pass only in pairs: a"b"c is accepted, a"b is not.
    return std::ranges::none_of(bytes, [](char byte) { return byte == '\'' || byte == '[' || byte == ']'; }) &&
           std::ranges::count(bytes, '"') % 2 == 0;
}

TText CallText(const TText& name, const std::array<TText, kMaxArguments>& arguments) {
    std::size_t count = arguments.size();
    // Trailing empty arguments are dropped, while inner ones keep their comma: F(a,,c) stays, and
    // F(a,,) becomes F(a). Stopping at one gives F() for a call without arguments.
    while (count > 1 && arguments[count - 1].IsEmpty()) {
        --count;
    }
    TText text = name + "(";
    for (std::size_t i = 0; i < count; ++i) {
        text += (i > 0 ? "," : "") + arguments[i];
    }
    return text + ")";
}

std::array<TText, kMaxArguments> ArgumentTexts(const TInstruction& call) {
    std::array<TText, kMaxArguments> texts;
    for (std::size_t i = 0; i < kMaxArguments; ++i) {
        texts[i] = call.Arguments[i].ToText();
    }
    return texts;
}

/// The order in which the call computes its arguments, so that what they do happens in the same order.
std::vector<std::size_t> ComputedArguments(const TInstruction& call, const TFoldRules& rules) {
    switch (call.Kind) {
        case TKind::Copy: return {1, 2, 0};
        case TKind::StrToDate:
        case TKind::StrToTime: return {0};
        default: break;
    }
    // A function that is live by its bare name keeps its arguments as they are. One that is live
    // only through its arguments goes on to have them folded.
    if (rules.IsLive(call.Name)) {
        return {};
    }
    std::vector<std::size_t> order;
    // The registry computes arguments from the last to the first.
    for (std::size_t i = std::min(rules.ExpressionArguments(call.Name), kMaxArguments); i-- > 0;) {
        order.push_back(i);
    }
    return order;
}

// Folds one expression. Build must have returned true before Fold runs, because it sets FRoot,
// FChildren and FLive. The parser and the rules are held by reference and must outlive the folder.
class TFolder {
public:
    TFolder(TQVParser& parser, const TFoldRules& rules, const TText& expression)
        : FParser(parser), FRules(rules), FProgram(CompilePostfix(ConvertToPostfix(expression))) {}

    /// Sets the tree up; false when the program leaves other than one value, which folding would not keep.
    bool Build() {
        const auto& instructions = FProgram.Instructions;
        FChildren.assign(instructions.size(), {kNone, kNone});
        FLive.assign(instructions.size(), false);
        // Holds the nodes whose values would be on the stack at this point. For 1 2 3 * + it holds
        // 0 1 2, then 0 3, then 4, which is the root.
        std::vector<int> stack;
        for (std::size_t i = 0; i < instructions.size(); ++i) {
            const TInstruction& instruction = instructions[i];
            if (instruction.Kind == TKind::Name && !StaysInBrackets(instruction.Name)) {
                return false;
            }
            if (instruction.Kind == TKind::Binary) {
                FChildren[i] = {stack[stack.size() - 2], stack.back()};
                stack.pop_back();
                stack.back() = static_cast<int>(i);
            } else if (instruction.Kind == TKind::Unary) {
                FChildren[i] = {stack.back(), kNone};
                stack.back() = static_cast<int>(i);
            } else {
                stack.push_back(static_cast<int>(i));
            }
            // Children come before their operator, so theirs is known.
            FLive[i] =
                IsOperand(instruction)
                    ? IsLiveOperand(instruction)
                    : std::ranges::any_of(FChildren[i], [&](int child) { return child != kNone && FLive[child]; });
        }
        if (stack.size() != 1) {
            return false;
        }
        FRoot = stack.front();
        return true;
    }

    TFoldedExpression Fold() { return Fold(FRoot); }

private:
    // A call is judged by its whole text, so that the rules also see what its arguments read.
    bool IsLiveOperand(const TInstruction& instruction) const {
        switch (instruction.Kind) {
            case TKind::Constant: return false;
            case TKind::Name: return FRules.IsLive(instruction.Name);
            default: return FRules.IsLive(CallText(instruction.Name, ArgumentTexts(instruction)));
        }
    }

    /// The part as it stands, its constants and the names it reads written out.
    TText Written(int node) const {
        const TInstruction& instruction = FProgram.Instructions[node];
        const auto [first, second] = FChildren[node];
        switch (instruction.Kind) {
            case TKind::Constant: return ConstantText(instruction.Constant);
            case TKind::Name: return NameText(instruction.Name);
            case TKind::Unary: return UnaryText(instruction.Operator, Written(first));
            case TKind::Binary: return BinaryText(instruction.Operator, Written(first), Written(second));
            default: return CallText(instruction.Name, ArgumentTexts(instruction));
        }
    }

    // The inner brackets keep the operator apart from an operand that begins with a sign, and the
    // outer ones keep the result whole inside a larger expression.
    static TText UnaryText(TOperator op, const TText& operand) {
        const std::string_view spelling = OperatorSpelling(op);
        const TText sign = TText::FromBytes(op == TOperator::Negate ? "-" : op == TOperator::Identity ? "+" : spelling);
        return "(" + sign + "(" + operand + "))";
    }

    // The brackets carry the grouping of the tree, so precedence cannot change it when the text is
    // parsed again.
    static TText BinaryText(TOperator op, const TText& left, const TText& right) {
        return "(" + left + " " + TText::FromBytes(OperatorSpelling(op)) + " " + right + ")";
    }

    // Goes down only through live nodes; a node that is not live is computed together with
    // everything below it. The result can be less live than FLive said, as when an IF takes a
    // fixed branch.
    TFoldedExpression Fold(int node) {
        const TInstruction& instruction = FProgram.Instructions[node];
        if (!FLive[node]) {
            return Computed(node);
        }
        const auto [first, second] = FChildren[node];
        if (instruction.Kind == TKind::Unary) {
            TFoldedExpression operand = Fold(first);
            return {UnaryText(instruction.Operator, operand.Text), operand.Live, operand.Changed};
        }
        if (instruction.Kind == TKind::Binary) {
            const TFoldedExpression left = Fold(first);
            const TFoldedExpression right = Fold(second);
            return {BinaryText(instruction.Operator, left.Text, right.Text), left.Live || right.Live,
                    left.Changed || right.Changed};
        }
        if (!IsCall(instruction)) {
            return {NameText(instruction.Name), true, false};
        }
        return FoldCall(instruction);
    }

    TFoldedExpression FoldCall(const TInstruction& call) {
        if (call.Kind == TKind::If) {
            return FoldCondition(call);
        }
        std::array<TText, kMaxArguments> arguments = ArgumentTexts(call);
        const std::vector<std::size_t> computed = ComputedArguments(call, FRules);
        // A call without arguments to compute has to wait itself, so it starts as live. Any other
        // is live only if one of its arguments stays so.
        TFoldedExpression folded{.Live = computed.empty()};
        for (const std::size_t i : computed) {
            FoldArgument(arguments[i], folded);
        }
        folded.Text = CallText(call.Name, arguments);
        return folded;
    }

    /// A condition that holds or fails now takes its branch now, and the other is never computed. Over a live condition
    /// both branches read what they read now, but for one that calls a function with an effect, which must happen only
    /// when that branch is taken.
    TFoldedExpression FoldCondition(const TInstruction& call) {
        std::array<TText, kMaxArguments> arguments = ArgumentTexts(call);
        TFoldedExpression folded;
        FoldArgument(arguments[0], folded);
        if (!folded.Live && !arguments[0].Trimmed().IsEmpty()) {
            // The parser's own IF decides what counts as true, so the branch folded here is the
            // one that the call takes later. The IF stays in the text, its other branch untouched.
            const bool holds = FParser.Evaluate("IF(" + arguments[0] + ",TRUE,FALSE)").ToBoolean();
            FoldArgument(arguments[holds ? 1 : 2], folded);
        } else {
            // Also reached when the condition failed to compute, because FoldArgument then marks
            // the call live.
            for (const std::size_t i : {1U, 2U}) {
                if (HasEffects(arguments[i])) {
                    continue;
                }
                FoldArgument(arguments[i], folded);
            }
        }
        folded.Text = CallText(call.Name, arguments);
        return folded;
    }

    void FoldArgument(TText& argument, TFoldedExpression& call) {
        if (argument.Trimmed().IsEmpty()) {
            return;
        }
        // The argument is replaced only after its folding has succeeded. On a failure it keeps its
        // text, and the caller goes on with the other arguments.
        try {
            const TFoldedExpression folded = FoldExpression(FParser, argument, FRules);
            argument = folded.Text;
            call.Live = call.Live || folded.Live;
            call.Changed = call.Changed || folded.Changed;
        } catch (const std::exception&) {
            call.Live = true;  // computed when the call is, which may never be
        }
    }

    /// Whether the text calls a function with an effect, also in the arguments of its calls.
    bool HasEffects(const TText& text) const {
        if (text.Trimmed().IsEmpty()) {
            return false;
        }
        const TDepthGuard depth;
        TProgram program;
        // The text is only compiled, not evaluated, so looking for effects causes none.
        try {
            program = CompilePostfix(ConvertToPostfix(text));
        } catch (const std::exception&) {
            return false;  // it fails when it is computed, and has done nothing then
        }
        // Without a HasEffect rule no function counts as having one. Kinds other than Call are
        // searched only through their arguments, which finds a call nested in an IF.
        return std::ranges::any_of(program.Instructions, [this](const TInstruction& instruction) {
            return IsCall(instruction) &&
                   ((instruction.Kind == TKind::Call && FRules.HasEffect && FRules.HasEffect(instruction.Name)) ||
                    std::ranges::any_of(instruction.Arguments,
                                        [this](const TVariant& argument) { return HasEffects(argument.ToText()); }));
        });
    }

    TFoldedExpression Computed(int node) {
        const TInstruction& instruction = FProgram.Instructions[node];
        if (instruction.Kind == TKind::Constant) {
            return {ConstantText(instruction.Constant), false, false};
        }
        const TText written = Written(node);
        // A failure of the whole expression goes to the caller, or to FoldArgument when this is an
        // argument. A smaller part that fails is kept as written and marked live, so its error
        // arises only if it is computed later.
        if (node == FRoot) {
            return {ConstantText(FParser.Evaluate(written)), false, true};
        }
        try {
            return {ConstantText(FParser.Evaluate(written)), false, true};
        } catch (const std::exception&) {
            return {written, true, false};
        }
    }

    TQVParser& FParser;
    const TFoldRules& FRules;
    TProgram FProgram;
    // FChildren and FLive run parallel to the instructions, and a node is an index into all three.
    // A unary operator has its operand first and kNone second; an operand has kNone twice.
    std::vector<std::array<int, 2>> FChildren;
    std::vector<bool> FLive;
    int FRoot = kNone;
};

}  // namespace

TFoldedExpression FoldExpression(TQVParser& parser, const TText& expression, const TFoldRules& rules) {
    // Each level of nested arguments comes back here and holds its own guard, so nesting that is
    // too deep raises EScriptError.
    const TDepthGuard depth;
    TFolder folder(parser, rules, expression);
    if (!folder.Build()) {
        return {expression, true, false};
    }
    return folder.Fold();
}

}  // namespace qv
