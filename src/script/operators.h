// What the operators of the expression language compute.
#pragma once

#include "script/postfix.h"

namespace qv {

TVariant ApplyUnary(TOperator op, const TVariant& value);
/// Comparisons give the integers 1 and 0. OR is addition and AND multiplication; x / 0 is 0.
TVariant ApplyBinary(TOperator op, const TVariant& left, const TVariant& right);

/// A whole number as an integer, or as a double when it needs more than 32 bits.
TVariant WholeNumber(double whole);

/// At most `count` bytes from a position that counts from 1; a position below 1 counts as 1.
TText Substring(const TText& text, std::int64_t position, std::int64_t count);

}  // namespace qv
