/*
 * Computes the standard functions from values that are already evaluated. The routines index args
 * without testing its length, so the caller must pass as many values as a routine reads. Lengths
 * and padding go through Repeated and RightChars, rounding at a decimal place through AtDecimals,
 * and calendar fields through PartsOf. A Null date gives Null from the routines that return
 * numbers and an empty text from those that format it. No routine keeps state of its own between
 * calls.
 */
#include "script/routines.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <QRandomGenerator>
#include <QSysInfo>

#include "platform/files.h"
#include "platform/number_format.h"
#include "platform/prompts.h"
#include "script/chinese_numerals.h"
#include "script/operators.h"
#include "script/parser.h"

namespace qv::routines {
namespace {

// A negative count gives an empty text. The limit of 1048576 bytes is tested before anything is
// allocated.
TText Repeated(char filler, std::int64_t count) {
    constexpr int kMaxCount = 1 << 20;
    if (count > kMaxCount) {
        throw EScriptError("文本长度" + TText::Number(count) + "超出了范围");
    }
    return TText::FromOwnedBytes(std::string(std::max<std::int64_t>(count, 0), filler));
}

// Positions count from 1: the last two bytes of 12345 start at 5 - 2 + 1 = 4 and give 45.
TText RightChars(const TText& text, int count) {
    return Substring(text, std::ssize(text.Bytes()) - count + 1, count);
}

// Raises for infinity and NaN, for instance 0 to the power -1, and passes other numbers unchanged.
double Finite(double value) {
    if (!std::isfinite(value)) {
        throw EScriptError("数值运算的结果无效");
    }
    return value;
}

/// Below it a product's 15 significant digits hold all of its integer digits, so they may decide a half or a cent.
/// Above it they would change the integer digits themselves.
constexpr double kWrittenProductLimit = 1e14;

/// The product as its text says it, so that 1.015 * 100 is the half that the amount is, not 101.49999999999999.
double AsWritten(double product) {
    return std::fabs(product) < kWrittenProductLimit ? FloatAsWritten(product) : product;
}

/// Makes a whole number of the first argument at the decimal place that the second one names.
double AtDecimals(TArguments args, double (*makeWhole)(double)) {
    // A negative place works left of the point: -2 scales 1250 to 12.5, which RoundTo makes 12 and
    // returns as 1200.
    const double scale = std::pow(10.0, args[1].ToInteger());
    // The inner test catches a scale or product that overflows, the outer one a scale that has
    // shrunk to 0: place -400 ends in 0 / 0.
    return Finite(makeWhole(Finite(args[0].ToDouble() * scale)) / scale);
}

TDateParts PartsOf(const TVariant& value) {
    return DecodeDateTime(value.ToDateTime());
}

TText DateText(const TVariant& value, TText (*format)(TDateTime)) {
    return value.IsNull() ? TText() : format(value.ToDateTime());
}

/// A part of a missing date, or a difference to one, is missing too: not a part of the day that dates count from.
bool HasNullDate(TArguments args) {
    return std::ranges::any_of(args, &TVariant::IsNull);
}

// Adding 100 forces a leading zero and drops the century: 5 gives 105 and then 05, 2024 gives 2124
// and then 24.
TText TwoDigits(int value) {
    return RightChars(TText::Number(value + 100), 2);
}

}  // namespace

// Texts

TVariant Chr(TArguments args) {
    // Only the low eight bits count, so 321 gives the same byte as 65, an A.
    return TText() + static_cast<char>(args[0].ToInteger());
}

TVariant Ord(TArguments args) {
    const TText text = args[0].ToText();
    // Without the unsigned cast, bytes from 128 up could come out negative.
    return text.IsEmpty() ? 0 : static_cast<unsigned char>(text[0]);
}

TVariant SubStr(TArguments args) {
    return Substring(args[0].ToText(), args[1].ToInteger(), args[2].ToInteger());
}

TVariant SubStrByIndex(TArguments args) {
    // Both ends are included: 2 to 4 takes 4 - 2 + 1 = 3 bytes. The 64-bit type keeps the sum from
    // overflowing at extreme positions.
    const std::int64_t first = args[1].ToInteger();
    return Substring(args[0].ToText(), first, args[2].ToInteger() - first + 1);
}

TVariant StrRight(TArguments args) {
    return RightChars(args[0].ToText(), args[1].ToInteger());
}

TVariant StrLeft(TArguments args) {
    return Substring(args[0].ToText(), 1, args[1].ToInteger());
}

TVariant Upper(TArguments args) {
    return args[0].ToText().Upper();
}

TVariant Lower(TArguments args) {
    return args[0].ToText().Lower();
}

TVariant StrReplace(TArguments args) {
    return args[0].ToText().Replaced(args[1].ToText(), args[2].ToText());
}

TVariant Space(TArguments args) {
    return Repeated(' ', args[0].ToInteger());
}

TVariant Len(TArguments args) {
    return args[0].ToText().Size();
}

TVariant Trim(TArguments args) {
    return args[0].ToText().Trimmed();
}

TVariant Str(TArguments args) {
    return args[0].ToText();
}

// The text it's becomes 'it''s', which TScanner::ReadQuotedString reads back.
TVariant QuotedStr(TArguments args) {
    return "'" + args[0].ToText().Replaced("'", "''") + "'";
}

TVariant Pos(TArguments args) {
    const TText part = args[0].ToText();
    // An empty part counts as not found, which is 0. A hit is shifted to count from 1, so b in abc
    // gives 2.
    const std::size_t position = part.IsEmpty() ? TText::npos : args[1].ToText().Find(part);
    return position == TText::npos ? 0 : position + 1;
}

// Numbers

TVariant Int(TArguments args) {
    // Cuts toward zero: -2.7 gives -2.
    return WholeNumber(std::trunc(args[0].ToDouble()));
}

TVariant Round(TArguments args) {
    return ApplyUnary(TOperator::Round, args[0]);
}

// std::rint by default takes a half to the even neighbour: at place 0, 2.5 gives 2 and 3.5 gives
// 4. AsWritten must come first, or a half that falls just short in binary would go down.
TVariant RoundTo(TArguments args) {
    return AtDecimals(args, [](double scaled) { return std::rint(AsWritten(scaled)); });
}

// Cuts toward zero: -1.239 at two places is scaled to -123.9, cut to -123 and returned as -1.23.
TVariant Floor(TArguments args) {
    // By way of its 15 digits, because 19.99 * 100 falls just short of 1999 and would lose a cent.
    return AtDecimals(args, [](double scaled) { return std::trunc(AsWritten(scaled)); });
}

TVariant Power(TArguments args) {
    // A negative base with a fractional exponent makes std::pow return NaN, which raises here.
    return Finite(std::pow(args[0].ToDouble(), args[1].ToDouble()));
}

TVariant NZ(TArguments args) {
    return args[0].IsNull() ? TVariant(0) : args[0];
}

TVariant FloatToStr(TArguments args) {
    // Without qv:: the name would mean this routine itself; the same holds for the namesakes
    // below.
    return qv::FloatToStr(args[0].ToDouble());
}

TVariant StrToFloat(TArguments args) {
    const TText text = args[0].ToText();
    return text.IsEmpty() ? 0.0 : qv::StrToFloat(text);
}

TVariant FormatFloat(TArguments args) {
    return qv::FormatFloat(args[0].ToText(), args[1].ToDouble());
}

TVariant StrToInt(TArguments args) {
    const TText text = args[0].ToText();
    return text.IsEmpty() ? 0 : qv::StrToInt(text);
}

TVariant IntToStr(TArguments args) {
    return TText::Number(args[0].ToInteger());
}

TVariant NumToCnText(TArguments args) {
    // The fraction is cut off, not rounded. Zeros are then put in front and the last digits taken:
    // 12 at length 4 goes from 000012 to 0012, and 12345 keeps only 2345.
    const TText digits = FloatToFixed(std::trunc(Finite(args[0].ToDouble())), 0);
    const int length = args[1].ToInteger();
    return DigitsToCapitals(RightChars(Repeated('0', length) + digits, length));
}

// Dates and times

TVariant Date(TArguments /*args*/) {
    return Today();
}

TVariant Time(TArguments /*args*/) {
    return TimeOfDay();
}

TVariant Now(TArguments /*args*/) {
    return qv::Now();
}

TVariant StrToDate(TArguments args) {
    return qv::StrToDate(args[0].ToText());
}

TVariant StrToDateTime(TArguments args) {
    return qv::StrToDateTime(args[0].ToText());
}

TVariant StrToTime(TArguments args) {
    return qv::StrToTime(args[0].ToText());
}

TVariant DateToStr(TArguments args) {
    return DateText(args[0], qv::DateToStr);
}

TVariant DateTimeToStr(TArguments args) {
    return DateText(args[0], qv::DateTimeToStr);
}

TVariant TimeToStr(TArguments args) {
    return DateText(args[0], qv::TimeToStr);
}

TVariant FormatDate(TArguments args) {
    if (args[1].IsNull()) {
        return TText();
    }
    const TDateParts parts = PartsOf(args[1]);
    const std::pair<char, int> fields[] = {
        {'m', parts.Month}, {'d', parts.Day}, {'h', parts.Hour}, {'n', parts.Minute}, {'s', parts.Second}};
    // Longer patterns go first, or yy would consume yyyy in halves. The digits put in contain no
    // letters, so later replacements leave them alone. With m for the month and n for the minute,
    // yyyy-mm-d gives 2024-03-5.
    TText text = args[0].ToText().Replaced("yyyy", TText::Number(parts.Year)).Replaced("yy", TwoDigits(parts.Year));
    for (const auto& [letter, value] : fields) {
        text = text.Replaced(Repeated(letter, 2), TwoDigits(value)).Replaced(Repeated(letter, 1), TText::Number(value));
    }
    return text;
}

TVariant TimeOf(TArguments args) {
    if (HasNullDate(args)) {
        return TVariant::Null();
    }
    // 45000.75 leaves 0.75, returned as a plain number and not as a TDateTime.
    const double days = args[0].ToDateTime().Days;
    return days - std::trunc(days);
}

TVariant DayOf(TArguments args) {
    if (HasNullDate(args)) {
        return TVariant::Null();
    }
    return PartsOf(args[0]).Day;
}

TVariant MonthOf(TArguments args) {
    if (HasNullDate(args)) {
        return TVariant::Null();
    }
    return PartsOf(args[0]).Month;
}

TVariant YearOf(TArguments args) {
    if (HasNullDate(args)) {
        return TVariant::Null();
    }
    return PartsOf(args[0]).Year;
}

// Returns the day count as a number. An impossible date such as 30 February raises EConvertError.
TVariant EnCodeDate(TArguments args) {
    const std::optional<TDateTime> date =
        TryEncodeDateTime({args[0].ToInteger(), args[1].ToInteger(), args[2].ToInteger()});
    if (!date) {
        throw EConvertError(args[0].ToText() + "年" + args[1].ToText() + "月" + args[2].ToText() + "日不是有效的日期");
    }
    return date->Days;
}

// The years do not enter: templates add 12 * YearDiff themselves.
TVariant MonthDiff(TArguments args) {
    if (HasNullDate(args)) {
        return TVariant::Null();
    }
    // November 2023 to February 2024 gives 2 - 11 = -9; adding 12 for the one year makes 3.
    return PartsOf(args[1]).Month - PartsOf(args[0]).Month;
}

TVariant YearDiff(TArguments args) {
    if (HasNullDate(args)) {
        return TVariant::Null();
    }
    // Only calendar years count: 31 December to the next day gives 1.
    return PartsOf(args[1]).Year - PartsOf(args[0]).Year;
}

TVariant DayDiff(TArguments args) {
    if (HasNullDate(args)) {
        return TVariant::Null();
    }
    // Counts full days of 24 hours, not midnights: 10.75 to 12.25 is 1.5 and gives 1.
    return WholeNumber(std::trunc(args[1].ToDateTime().Days - args[0].ToDateTime().Days));
}

TVariant DayOfWeek(TArguments args) {
    if (HasNullDate(args)) {
        return TVariant::Null();
    }
    return qv::DayOfWeek(args[0].ToDateTime());
}

TVariant DayOfWeekName(TArguments args) {
    constexpr const char* kNames[] = {"日", "一", "二", "三", "四", "五", "六"};
    // Day numbers run from 1 for Sunday, hence the - 1.
    return args[0].IsNull() ? "" : kNames[qv::DayOfWeek(args[0].ToDateTime()) - 1];
}

// The system and the rest

TVariant GetCMoney(TArguments args) {
    return AmountToChineseCapital(args[0].ToDouble());
}

TVariant AppPath(TArguments /*args*/) {
    return TText(HostFolder());
}

TVariant Random(TArguments args) {
    // The bound is exclusive: 6 gives 0 to 5. A bound of zero or less is raised to 1, which gives
    // 0.
    return QRandomGenerator::global()->bounded(std::max(args[0].ToInteger(), 1));
}

TVariant GetMachineName(TArguments /*args*/) {
    constexpr std::size_t kMaxSize = 15;
    return TText(QSysInfo::machineHostName()).Truncated(kMaxSize);
}

TVariant Iif(TArguments args) {
    // Both values are already computed, whichever is returned. Only a condition equal to 1 takes
    // the second argument; 2 takes the third, as 0 does.
    return args[0].ToInteger() == 1 ? args[1] : args[2];
}

// Returns the second argument in place of Null and is not a test; ValIsNull is.
TVariant IsNull(TArguments args) {
    return args[0].IsNull() ? args[1] : args[0];
}

TVariant ValIsNull(TArguments args) {
    return args[0].IsNull() ? 1 : 0;
}

TVariant ShowValue(TArguments args) {
    ShowInfo(args[0].ToText().Wide());
    return {};
}

}  // namespace qv::routines
