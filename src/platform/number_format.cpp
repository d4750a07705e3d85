/*
 * Converts numbers to text and back: in a general form, with fixed decimals, or through a picture
 * such as "#,##0.00". Writing goes through TDecimal, which turns the magnitude into decimal digits
 * and rounds those; the sign is kept apart and put on last by Signed. For a picture, FormatFloat
 * picks one section and TPictureSection scans it twice, first to count the places and round, then
 * to write. The Try... functions return nothing for text they cannot convert, where StrToFloat and
 * StrToInt raise an error. The caches belong to their thread, so they need no lock.
 */
#include "platform/number_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/errors.h"
#include "platform/picture_scanner.h"

namespace qv {
namespace {

// A double carries any decimal number of 15 significant digits unchanged, and digits beyond these
// would show binary noise.
constexpr int kPrecision = 15;
// FloatToStr writes 0.0001234 in full, with its three zeros after the mark, but 0.00001234 as
// 1.234E-5.
constexpr int kMostLeadingZeros = 3;
constexpr int kMostDecimals = 340;

/// A magnitude as 15 decimal digits. Rounding these rather than the binary value makes 2.675 round to 2.68.
class TDecimal {
public:
    explicit TDecimal(double value) {
        // A cell's number is written more than once running: measured in its format, then as its plain value.
        struct TLast {
            std::uint64_t Magnitude = 0;
            // Tells an empty cache from one that holds the magnitude 0, whose bits are 0 too.
            bool IsSet = false;
            std::string Digits;
            int Point = 0;
        };
        thread_local TLast last;
        const double magnitude = std::abs(value);
        if (last.IsSet && last.Magnitude == std::bit_cast<std::uint64_t>(magnitude)) {
            FDigits = last.Digits;
            FPoint = last.Point;
            return;
        }
        std::array<char, 32> buffer{};
        const char* end =
            std::to_chars(buffer.begin(), buffer.end(), magnitude, std::chars_format::scientific, kPrecision - 1).ptr;
        // The buffer reads d.dddddddddddddde+xx.
        const char* exponent = buffer.data() + kPrecision + 2;
        // Skips the mark at index 1, so FDigits gets digits alone.
        FDigits.append(1, buffer[0]).append(buffer.data() + 2, kPrecision - 1);
        // from_chars accepts a minus but no plus, so a plus is stepped over.
        std::from_chars(*exponent == '+' ? exponent + 1 : exponent, end, FPoint);
        // The exponent counts from after the first digit, FPoint from before it: 2.675e+00 becomes
        // the digits 2675 with point 1, and 5e-02 the digit 5 with point -1.
        ++FPoint;
        DropTrailingZeros();
        // Stored before any rounding, so a later use can round the same number to other decimals.
        last = {std::bit_cast<std::uint64_t>(magnitude), true, FDigits, FPoint};
    }

    bool IsZero() const { return FDigits.empty(); }
    /// The digits before the decimal mark; below 0.1, minus the zeros after it.
    int Point() const { return FPoint; }
    // Zero has no digits and keeps its point at 0, which makes it come out as a plain 0 and never
    // with an exponent.
    void MovePointTo(int point) { FPoint = IsZero() ? 0 : point; }

    /// Halves go away from zero.
    void Round(int decimals) {
        // The number of leading digits that survive. For 2.675 to 2 decimals it is 1 + 2 = 3, and
        // the next digit, 5, rounds up to 2.68. A negative count, as for 0.0009 to 2 decimals,
        // means that even the first digit lies too far right to round up.
        const int kept = FPoint + decimals;
        if (kept >= std::ssize(FDigits)) {
            return;
        }
        const bool up = kept >= 0 && FDigits[kept] >= '5';
        FDigits.resize(std::max(kept, 0));
        if (up) {
            // Nines that would carry become zeros, which are not stored, so they are simply
            // removed and the digit before them goes up. When nothing is left the carry makes a
            // new first digit: 9.995 to 2 decimals goes from 999 to the digit 1 with point 2,
            // which is 10.
            FDigits.erase(FDigits.find_last_not_of('9') + 1);
            if (FDigits.empty()) {
                FDigits = "0";
                ++FPoint;
            }
            ++FDigits.back();
        }
        DropTrailingZeros();
    }

    // Starts left of the first digit when more places are wanted; Digits fills positions outside
    // the stored ones with zeros. For 5 with at least 3 places it runs from -2 to 1 and gives 005.
    std::string IntegerDigits(int atLeast) const { return Digits(FPoint - std::max(FPoint, atLeast), FPoint); }
    std::string DecimalDigits(int atLeast) const {
        // For 0.05 the range starts at -1, which yields the zero after the mark and then the 5.
        // For 1200, stored as 12 with point 4, the range is empty.
        return Digits(FPoint, std::max(static_cast<int>(FDigits.size()), FPoint + atLeast));
    }

    std::string Plain(int decimalsAtLeast) const {
        const std::string decimals = DecimalDigits(decimalsAtLeast);
        return decimals.empty() ? IntegerDigits(1) : IntegerDigits(1) + '.' + decimals;
    }

private:
    std::string Digits(int from, int to) const {
        std::string digits;
        for (int i = from; i < to; ++i) {
            digits += i >= 0 && i < std::ssize(FDigits) ? FDigits[i] : '0';
        }
        return digits;
    }

    void DropTrailingZeros() {
        FDigits.erase(FDigits.find_last_not_of('0') + 1);
        MovePointTo(FPoint);
    }

    std::string FDigits;
    int FPoint = 0;
};

TText Signed(bool negative, std::string magnitude) {
    return TText::FromOwnedBytes(negative ? '-' + magnitude : std::move(magnitude));
}

struct TExponentForm {
    char Letter = 'E';
    bool ShowsPlus = false;
    int Digits = 0;
};

/// Passes "E+00" or "E-00" when that comes next.
std::optional<TExponentForm> TakeExponentForm(TPictureScanner& scanner) {
    // The letter is kept as the picture has it, and must be read before TakeWord passes it. The
    // scanner must not be at its end here.
    const char letter = scanner.Rest().front();
    const bool showsPlus = scanner.TakeWord("e+");
    if (!showsPlus && !scanner.TakeWord("e-")) {
        return std::nullopt;
    }
    return TExponentForm{letter, showsPlus, scanner.TakeRun('0')};
}

std::string WriteExponent(const TExponentForm& form, int exponent) {
    std::string digits = std::to_string(std::abs(exponent));
    // Pads to the number of zeros in the picture: 5 with two places becomes 05. A longer exponent
    // is written whole.
    digits.insert(0, std::max<std::ptrdiff_t>(form.Digits - std::ssize(digits), 0), '0');
    const char* sign = form.ShowsPlus ? "+" : "";
    // The parentheses join sign and digits into a string first. Adding the letter directly to the
    // sign's pointer would move the pointer instead.
    return form.Letter + ((exponent < 0 ? "-" : sign) + digits);
}

/// One ";"-separated part of a number picture, applied to a magnitude.
class TPictureSection {
public:
    TPictureSection(std::string_view picture, double value) : FPicture(picture), FNumber(value) {
        CountPlaces();
        if (FScientific && !FNumber.IsZero()) {
            // Rounds to as many significant digits as the picture has places. With 0.00E+00, 12345
            // keeps 1 + 2 - 5 = -2 decimals, which leaves 123.
            FNumber.Round(FIntegerPlaces + FDecimalPlaces - FNumber.Point());
            // Taken after rounding, since a carry can lengthen the number: 99999 becomes 1.00E+05,
            // not 10.00E+04.
            FExponent = FNumber.Point() - FIntegerPlaces;
            FNumber.MovePointTo(FIntegerPlaces);
        }
        // Does the rounding for pictures without an exponent. RoundsToZero depends on it having
        // happened.
        FNumber.Round(FDecimalPlaces);
    }

    bool RoundsToZero() const { return FNumber.IsZero(); }

    std::string Write() const {
        const std::string integers = FNumber.IntegerDigits(FForcedIntegers);
        const std::string decimals = FNumber.DecimalDigits(FForcedDecimals);
        std::string out;
        std::ptrdiff_t integersLeft = std::ssize(integers);
        // The first placeholder also takes the digits for which the picture has no place.
        const auto writeIntegersDownTo = [&](int left) {
            // With #,##0 and 1234567 there are 4 places and 7 digits, so the first placeholder
            // writes down to 3 digits left, giving "1,234,", and the others add 5, 6 and 7. For 5
            // the first three write nothing.
            while (integersLeft > left) {
                out += integers[integers.size() - integersLeft--];
                if (FGrouped && integersLeft > 0 && integersLeft % 3 == 0) {
                    out += ',';
                }
            }
        };
        int place = 0;
        bool pastMark = false;
        for (TPictureScanner scanner(FPicture); !scanner.AtEnd();) {
            if (scanner.TakeWord("0") || scanner.TakeWord("#")) {
                if (++place <= FIntegerPlaces) {
                    writeIntegersDownTo(FIntegerPlaces - place);
                } else if (place - FIntegerPlaces <= std::ssize(decimals)) {
                    out += decimals[place - FIntegerPlaces - 1];
                }
            } else if (scanner.TakeWord(".")) {
                // Writes the integer digits still waiting, which matters for a picture like .00
                // that has no place for them: 12.5 gives 12.50.
                writeIntegersDownTo(0);
                // The mark appears once, and not at all without decimals: 0.## shows 3 as "3".
                out += std::exchange(pastMark, true) || decimals.empty() ? "" : ".";
            } else if (const auto form = TakeExponentForm(scanner)) {
                out += WriteExponent(*form, FExponent);
            } else if (!scanner.TakeWord(",")) {
                out += scanner.TakeLiteral();
            }
        }
        return out;
    }

private:
    // Has to recognise the same elements as Write, or the places counted here would not match
    // those filled there.
    void CountPlaces() {
        bool pastMark = false;
        for (TPictureScanner scanner(FPicture); !scanner.AtEnd();) {
            const bool forced = scanner.TakeWord("0");
            if (forced || scanner.TakeWord("#")) {
                AddPlace(pastMark, forced);
            } else if (scanner.TakeWord(".")) {
                pastMark = true;
            } else if (scanner.TakeWord(",")) {
                FGrouped = true;
            } else if (TakeExponentForm(scanner)) {
                FScientific = true;
            } else {
                scanner.TakeLiteral();
            }
        }
    }

    void AddPlace(bool decimal, bool forced) {
        if (decimal) {
            ++FDecimalPlaces;
            // Decimals are forced up to the last 0, so 0.0#0# always shows three.
            FForcedDecimals = forced ? FDecimalPlaces : FForcedDecimals;
        } else {
            ++FIntegerPlaces;
            // Integer places are forced from the first 0 onwards, including any # after it: #0##
            // shows at least three digits.
            FForcedIntegers += forced || FForcedIntegers > 0 ? 1 : 0;
        }
    }

    std::string_view FPicture;
    TDecimal FNumber;
    int FExponent = 0;
    int FIntegerPlaces = 0;
    int FDecimalPlaces = 0;
    int FForcedIntegers = 0;
    int FForcedDecimals = 0;
    bool FGrouped = false;
    bool FScientific = false;
};

struct TSections {
    std::string_view Positive;
    std::string_view Negative;
    std::string_view Zero;
};

TSections SplitSections(std::string_view picture) {
    TPictureScanner scanner(picture);
    const auto next = [&scanner] {
        const std::string_view start = scanner.Rest();
        // Only the start of each literal is compared with the separator, so a semicolon inside
        // what TakeLiteral passes as one piece does not end the section.
        while (!scanner.AtEnd() && scanner.Peek() != ';') {
            scanner.TakeLiteral();
        }
        const std::string_view section = start.substr(0, start.size() - scanner.Rest().size());
        scanner.TakeWord(";");
        return section;
    };
    // Braces run the calls from left to right, which assigns the sections in order. Sections the
    // picture lacks come out empty, and a fourth is ignored.
    return {next(), next(), next()};
}

/// Converts all of the text or nothing.
template <class T, class... Base>
std::optional<T> Parse(std::string_view text, Base... base) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // Trailing characters and values out of range both count as failure.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// As TText::Trimmed, without the copy.
std::string_view Trimmed(std::string_view text) {
    // The comparison is unsigned so that bytes from 0x80 up, parts of non-ASCII characters, are
    // not taken for blanks.
    const auto isBlank = [](char byte) { return static_cast<unsigned char>(byte) <= ' '; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view WithoutPlus(std::string_view text) {
    // from_chars refuses a leading plus, so one is removed. It stays in "+-5", which would
    // otherwise be accepted as -5.
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

}  // namespace

TText FloatToStr(double value) {
    if (!std::isfinite(value)) {
        // NaN compares false with 0 and so gets no sign.
        return Signed(value < 0, std::isnan(value) ? "NAN" : "INF");
    }
    TDecimal number(value);
    const int point = number.Point();
    if (point >= -kMostLeadingZeros && point <= kPrecision) {
        return Signed(value < 0, number.Plain(0));
    }
    number.MovePointTo(1);
    // The digits are written with one before the mark, and the exponent makes up for the move:
    // 1e15 has point 16 and gives 1E15.
    return Signed(value < 0, number.Plain(0) + WriteExponent({}, point - 1));
}

TText FloatToFixed(double value, int decimals) {
    if (!std::isfinite(value)) {
        return FloatToStr(value);
    }
    decimals = std::clamp(decimals, 0, kMostDecimals);
    TDecimal number(value);
    number.Round(decimals);
    // A negative value that rounds to nothing loses its sign: -0.001 to 2 decimals is 0.00.
    return Signed(value < 0 && !number.IsZero(), number.Plain(decimals));
}

TText FormatFloat(const TText& picture, double value) {
    const TSections sections = SplitSections(picture.Bytes());
    // A negative section supplies its own sign: with 0;(0) the value -5 gives (5), while with 0
    // alone it gives -5.
    const bool ownNegative = value < 0 && !sections.Negative.empty();
    const std::string_view chosen = ownNegative ? sections.Negative : sections.Positive;
    if (chosen.empty() || !std::isfinite(value)) {
        return FloatToStr(value);
    }
    const TPictureSection section(chosen, value);
    // Zero is judged after rounding, not from the value. With 0.00;(0.00) the value -0.001 comes
    // out as 0.00, through the positive section because there is no zero section.
    if (section.RoundsToZero()) {
        return Signed(false, TPictureSection(sections.Zero.empty() ? sections.Positive : sections.Zero, 0).Write());
    }
    return Signed(value < 0 && !ownNegative, section.Write());
}

std::optional<double> TryStrToFloat(const TText& text) {
    const std::optional<double> value = Parse<double>(WithoutPlus(Trimmed(text.Bytes())));
    // from_chars also reads "inf" and "nan", which are not accepted as numbers here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<std::int32_t> TryStrToInt(const TText& text) {
    TPictureScanner scanner(Trimmed(text.Bytes()));
    if (scanner.TakeWord("$") || scanner.TakeWord("0x")) {
        // Hexadecimal covers all 32 bits and is reinterpreted as signed, so $FFFFFFFF gives -1.
        // The decimal form must fit the signed range.
        return Parse<std::uint32_t>(scanner.Rest(), 16);
    }
    return Parse<std::int32_t>(WithoutPlus(scanner.Rest()));
}

double StrToFloat(const TText& text) {
    if (const auto value = TryStrToFloat(text)) {
        return *value;
    }
    throw EConvertError("'" + text + "'不是有效的数值");
}

// Gives the value that its text from FloatToStr would read back as: the sum of 0.1 and 0.2 becomes
// exactly 0.3.
double FloatAsWritten(double value) {
    // A page total and a running total add the same values in turn. All zero, an entry says that 0 reads back as 0.
    struct TKnown {
        std::uint64_t Value = 0;
        double Written = 0;
    };
    constexpr int kKnownBits = 8;
    thread_local std::array<TKnown, std::size_t{1} << kKnownBits> known{};
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // The top 8 bits of the product choose one of 256 slots. Different values may share a slot, so
    // the full bits are compared before it is used, and a new result replaces the old one.
    TKnown& slot = known[(bits * 0x9E3779B97F4A7C15U) >> (64 - kKnownBits)];
    if (slot.Value == bits) {
        return slot.Written;
    }
    // FloatToStr writes the digits of this scientific form, only placed otherwise and without the trailing zeros. Both
    // texts stand for the same decimal number, which from_chars rounds to the same double.
    std::array<char, 32> buffer{};
    const char* end =
        std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::scientific, kPrecision - 1).ptr;
    double magnitude = 0;
    const auto [parsed, error] = std::from_chars(buffer.data(), end, magnitude);
    // Fails for infinities and NaN, and for the very largest doubles, whose 15 digits round up
    // past the range. Only successes are stored, so a failing value raises its error each time.
    if (std::isfinite(value) && error == std::errc() && parsed == end && std::isfinite(magnitude)) {
        slot = {bits, value < 0 ? -magnitude : magnitude};
        return slot.Written;
    }
    return StrToFloat(FloatToStr(value));  // Raises as the text would.
}

std::int32_t StrToInt(const TText& text) {
    if (const auto value = TryStrToInt(text)) {
        return *value;
    }
    throw EConvertError("'" + text + "'不是有效的整数");
}

}  // namespace qv
