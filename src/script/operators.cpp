/*
 * Computes operators on variants, without any state of its own. TQVParser::Run hands over one or
 * two operands and puts the result back on its stack. Truth values are plain numbers, which lets
 * the logical operators share the arithmetic ones.
 */
#include "script/operators.h"

#include <algorithm>
#include <cmath>

#include "platform/rounding.h"
#include "script/parser.h"

namespace qv {
namespace {

/// Takes away the error that binary fractions leave, so that INT(0.1 * 30) is 3.
double SnappedToInteger(double value) {
    // 0.29 * 100 gives 28.999999999999996, which would truncate to 28; snapped, it gives 29. A
    // value farther off, such as 2.9999, stays as it is.
    constexpr double kTolerance = 1e-10;
    const double nearest = std::rint(value);
    return std::abs(value - nearest) < kTolerance ? nearest : value;
}

TVariant Truth(bool holds) {
    return holds ? 1 : 0;
}

bool IsZero(const TVariant& value) {
    return CompareVariants(value, 0) == 0;
}

TVariant Quotient(const TVariant& left, const TVariant& right) {
    // Tested before null, so null / 0 is 0 and not null.
    if (IsZero(right)) {
        return 0;
    }
    return left.IsNull() || right.IsNull() ? TVariant::Null() : left.ToDouble() / right.ToDouble();
}

TVariant Remainder(const TVariant& left, const TVariant& right) {
    // Tested before the divisor, so null MOD 0 is null and does not raise.
    if (left.IsNull() || right.IsNull()) {
        return TVariant::Null();
    }
    // Both operands are rounded first, so a divisor of 0.4 counts as 0 and raises. The result
    // takes the sign of the left operand: -7 MOD 3 is -1.
    const double divisor = std::rint(right.ToDouble());
    if (divisor == 0) {
        throw EScriptError("MOD运算的除数为0");
    }
    return WholeNumber(std::fmod(std::rint(left.ToDouble()), divisor));
}

}  // namespace

TVariant WholeNumber(double whole) {
    const int narrow = Truncate(whole);
    // 3000000000 fits no 32-bit integer, so the comparison fails and the double is kept.
    return narrow == whole ? TVariant(narrow) : TVariant(whole);
}

TText Substring(const TText& text, std::int64_t position, std::int64_t count) {
    // Position 2 and count 3 take "BCD" from "ABCDEF". Raising a low position to 1 does not
    // shorten the count.
    return count > 0 ? text.Sub(std::max<std::int64_t>(position, 1) - 1, count) : TText();
}

TVariant ApplyUnary(TOperator op, const TVariant& value) {
    double whole = 0;
    switch (op) {
        case TOperator::Negate: return -value;
        case TOperator::Not: return Truth(IsZero(value));
        // Cuts toward zero, so -2.5 gives -2, and the result stays a double.
        case TOperator::Int: return std::trunc(SnappedToInteger(value.ToDouble()));
        case TOperator::Frac: return std::modf(SnappedToInteger(value.ToDouble()), &whole);
        // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives
        // 4.
        case TOperator::Round: return WholeNumber(std::rint(value.ToDouble()));
        case TOperator::Str: return value.ToText();
        default: return value;
    }
}

TVariant ApplyBinary(TOperator op, const TVariant& left, const TVariant& right) {
    switch (op) {
        case TOperator::Add:
        // Two true comparisons joined by OR give 2, so a truth value must not be compared with 1
        // for equality.
        case TOperator::Or: return left + right;
        case TOperator::Subtract: return left - right;
        case TOperator::Multiply:
        case TOperator::And: return left * right;
        case TOperator::Divide: return Quotient(left, right);
        case TOperator::Mod: return Remainder(left, right);
        case TOperator::Less: return Truth(CompareVariants(left, right) < 0);
        case TOperator::LessOrEqual: return Truth(CompareVariants(left, right) <= 0);
        case TOperator::Greater: return Truth(CompareVariants(left, right) > 0);
        case TOperator::GreaterOrEqual: return Truth(CompareVariants(left, right) >= 0);
        case TOperator::NotEqual: return Truth(CompareVariants(left, right) != 0);
        default: return Truth(CompareVariants(left, right) == 0);
    }
}

}  // namespace qv
