// The spelling of PDF's basic objects: numbers, names, strings and references. All text here is raw file bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

inline constexpr std::string_view kPDFLineEnd = "\r\n";

/// Appends `value` with at most four decimals and no exponent. What no viewer could read is tamed: NaN becomes 0 and
/// huge values are clamped.
void AppendPDFFloat(std::string& out, double value);
std::string FormatPDFFloat(double value);

/// `value` as it reads back once written, for deciding whether an operator would change anything.
double RoundPDFFloat(double value);

/// Appends the inside of a literal string, the part between "(" and ")".
void AppendEscapedPDFString(std::string& out, std::string_view bytes);
std::string EscapePDFString(std::string_view bytes);

/// The text of a name after its "/": delimiters, "#" and unprintable bytes become #xx.
std::string EscapePDFName(std::string_view bytes);

/// "12 0 R".
std::string PDFReference(int objectNumber);

void AppendWordHex(std::string& out, std::uint16_t value);
std::string WordToHex(std::uint16_t value);
std::string ByteToHex(std::uint8_t value);

/// The digits of a hexadecimal string that holds the text as UTF-16 with its byte-order mark. Charsets other than the
/// East Asian, Greek, Turkish, Baltic, Cyrillic and Central European ones count as WinAnsi.
std::string AnsiToUnicodeHex(std::string_view text, std::uint8_t charset);

/// A number that is longer than `width` is not cut.
std::string IntToStrZeroPad(std::int64_t number, std::size_t width);

}  // namespace qv
