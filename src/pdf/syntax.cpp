/*
 * Turns numbers, names, strings and references into the bytes that a PDF file holds. The Append
 * functions add to the caller's buffer, and most of the others wrap one of them to return a new
 * string. Both writing and rounding a number go through ToFixedPoint, so RoundPDFFloat gives the
 * value that AppendPDFFloat spells. The hexadecimal helpers share one table of uppercase digits.
 */
#include "pdf/syntax.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/graphics/font.h"
#include "platform/graphics/unicode.h"

namespace qv {
namespace {

constexpr std::int64_t kFractionScale = 10000;
constexpr double kLargestReal = 1e9;
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Rounds to the nearest ten-thousandth, halves away from zero: 0.12346 becomes 1234.6, plus 0.5,
// cut to 1235. The clamp also catches infinities and keeps the result within 1e13, far inside 64
// bits.
std::int64_t ToFixedPoint(double value) {
    // The clamp would let a NaN through, and casting that to an integer is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    const double scaled = std::clamp(value, -kLargestReal, kLargestReal) * kFractionScale;
    return static_cast<std::int64_t>(scaled + (scaled < 0 ? -0.5 : 0.5));
}

}  // namespace

void AppendPDFFloat(std::string& out, double value) {
    char text[24];
    char* end = text;
    std::int64_t fixed = ToFixedPoint(value);
    // The sign comes from the rounded number, so -0.00001 is written as "0" and not as "-0".
    if (fixed < 0) {
        *end++ = '-';
        fixed = -fixed;
    }
    // The whole part has at most ten digits, because the value was clamped to 1e9.
    end = std::to_chars(end, end + 12, fixed / kFractionScale).ptr;
    if (auto fraction = static_cast<int>(fixed % kFractionScale); fraction != 0) {
        *end++ = '.';
        // Writes the thousands digit and shifts the rest up until nothing is left, which drops
        // trailing zeros. For 1.05 the fraction is 500: it gives '0', becomes 5000, gives '5' and
        // ends.
        for (; fraction != 0; fraction = fraction % 1000 * 10) {
            *end++ = static_cast<char>('0' + fraction / 1000);
        }
    }
    out.append(text, static_cast<std::size_t>(end - text));
}

std::string FormatPDFFloat(double value) {
    std::string text;
    AppendPDFFloat(text, value);
    return text;
}

double RoundPDFFloat(double value) {
    return static_cast<double>(ToFixedPoint(value)) / kFractionScale;
}

void AppendEscapedPDFString(std::string& out, std::string_view bytes) {
    for (const char byte : bytes) {
        switch (byte) {
            // A reader takes a bare line end inside a literal string for a line feed, so a
            // carriage return survives only when escaped.
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '(':
            case ')':
            case '\\': out += '\\'; [[fallthrough]];
            default: out += byte;
        }
    }
}

std::string EscapePDFString(std::string_view bytes) {
    std::string text;
    AppendEscapedPDFString(text, bytes);
    return text;
}

std::string EscapePDFName(std::string_view bytes) {
    constexpr std::string_view kReserved = "()<>[]{}/%#";
    std::string text;
    for (const char byte : bytes) {
        // Where char is signed, bytes from 0x80 would be negative and ByteToHex needs them as 128
        // to 255. A space lies below '!' and becomes "#20".
        const auto code = static_cast<std::uint8_t>(byte);
        if (code < '!' || code > '~' || kReserved.find(byte) != std::string_view::npos) {
            text += '#' + ByteToHex(code);
        } else {
            text += byte;
        }
    }
    return text;
}

std::string PDFReference(int objectNumber) {
    return std::to_string(objectNumber) + " 0 R";
}

void AppendWordHex(std::string& out, std::uint16_t value) {
    const char digits[] = {kHexDigits[value >> 12], kHexDigits[value >> 8 & 15], kHexDigits[value >> 4 & 15],
                           kHexDigits[value & 15]};
    out.append(digits, sizeof digits);
}

std::string WordToHex(std::uint16_t value) {
    std::string text;
    AppendWordHex(text, value);
    return text;
}

std::string ByteToHex(std::uint8_t value) {
    return {kHexDigits[value >> 4], kHexDigits[value & 15]};
}

std::string AnsiToUnicodeHex(std::string_view text, std::uint8_t charset) {
    constexpr std::uint8_t kKnownCharsets[] = {128, 129, 134, 136, 161, 162, 186, 204, 238};
    const bool known = std::ranges::find(kKnownCharsets, charset) != std::end(kKnownCharsets);
    const QString wide =
        DecodeCharsetText(QByteArrayView(text.data(), std::ssize(text)), known ? charset : kAnsiCharset);
    // Empty text gives no digits at all, not a lone byte-order mark. A character beyond 16 bits is
    // two units in the QString and so gives two groups of four digits.
    std::string digits = wide.isEmpty() ? "" : "FEFF";
    for (const QChar unit : wide) {
        AppendWordHex(digits, unit.unicode());
    }
    return digits;
}

std::string IntToStrZeroPad(std::int64_t number, std::size_t width) {
    const std::string digits = std::to_string(number);
    // The minimum keeps the unsigned subtraction from wrapping when the number is longer than the
    // width. 42 at width 5 gets three zeros: "00042".
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

}  // namespace qv
