// Numbers and their texts, with "." as decimal mark and "," between thousands whatever the process locale.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/text.h"

namespace qv {

/// The shortest general form with at most 15 significant digits: "0.1", "12", "1E20", "5.55E-17".
TText FloatToStr(double value);
/// Exactly that many decimals, halves away from zero, never an exponent.
TText FloatToFixed(double value, int decimals);
/// Formats by a picture: "0" a digit, "#" a digit if needed, "." the decimal mark, "," anywhere for thousands, "E+00"
/// an exponent, quoted and other characters as they stand; ";" parts the pictures for positive, negative and zero.
TText FormatFloat(const TText& picture, double value);

/// Blanks around the number are ignored.
std::optional<double> TryStrToFloat(const TText& text);
/// Decimal, or hexadecimal after "$" or "0x".
std::optional<std::int32_t> TryStrToInt(const TText& text);
// These raise EConvertError.
double StrToFloat(const TText& text);
std::int32_t StrToInt(const TText& text);

/// StrToFloat(FloatToStr(value)), the number that the value's text stands for, without writing the text.
double FloatAsWritten(double value);

}  // namespace qv
