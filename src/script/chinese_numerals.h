// Numbers in the capital numerals of cheques and invoices.
#pragma once

#include "platform/text.h"

namespace qv {

/// The digits of the text as capital numerals; any other character is dropped.
TText DigitsToCapitals(const TText& digits);

/// 1234.56 is 壹仟贰佰叁拾肆元伍角陆分. Rounds to four decimals, and raises for more than 13 digits before the point.
TText AmountToChineseCapital(double amount);

}  // namespace qv
