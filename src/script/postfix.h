// Postfix text, the form in which templates store expressions, and the program that the parser makes of it.
//
// An operator is one byte (TOperator). An operand is a quoted text, a number, a name, a [bracketed name] or a
// name[index], each followed by a blank, or a call with its arguments as they were written, followed by nothing.
// So a+b*c is "a b c *+", and 2*Len(s) is "2 Len(s)*".
//
// A bracketed name that begins with the byte 1, which nobody types, is a constant of any kind (ConstantText): an
// expression from which the values that it read have been folded in keeps them exactly.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/variant.h"

namespace qv {

enum class TOperator : char {
    GreaterOrEqual = 1,
    LessOrEqual = 2,
    NotEqual = 3,
    Or = 4,
    And = 5,
    Int = 6,
    Frac = 7,
    Negate = 9,
    Identity = 10,
    Str = 11,
    Not = 12,
    Mod = 13,
    Round = 14,
    Multiply = '*',
    Add = '+',
    Subtract = '-',
    Divide = '/',
    Less = '<',
    Equal = '=',
    Greater = '>',
};

inline constexpr std::size_t kMaxArguments = 3;

struct TInstruction {
    /// All but the two kinds of operator push a value.
    enum class TKind { Unary, Binary, Constant, Name, Call, Copy, If, StrToDate, StrToTime };

    TKind Kind;
    TOperator Operator = {};
    TVariant Constant = {};
    /// Of the value or of the function.
    TText Name = {};
    /// Unevaluated texts.
    std::array<TVariant, kMaxArguments> Arguments = {};
};

/// Every operator in it finds its operands on the stack.
struct TProgram {
    std::vector<TInstruction> Instructions;
};

// Both raise for a malformed text.
TText ConvertToPostfix(const TText& expression);
TProgram CompilePostfix(const TText& postfix);

/// As written in an expression, "MOD" or ">=" for instance; the two signs have none.
std::string_view OperatorSpelling(TOperator op);
/// The value as an operand of an expression, which reads back as the same kind and value.
TText ConstantText(const TVariant& value);

}  // namespace qv
