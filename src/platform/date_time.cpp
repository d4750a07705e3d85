/*
 * Turns day numbers into calendar parts and texts, and back. Split and Join do the calendar
 * arithmetic. Writing runs from Split through DecodeDateTime to TDateWriter, which walks a picture
 * field by field. Reading runs from a regular expression through TDateParts to TryEncodeDateTime,
 * which refuses impossible moments; the StrTo functions turn that refusal into EConvertError.
 */
#include "platform/date_time.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QDateTime>
#include <QRegularExpression>

#include "platform/errors.h"
#include "platform/picture_scanner.h"

namespace qv {
namespace {

constexpr std::int64_t kJulianDayOfEpoch = 2415019;
constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
constexpr double kFirstDay = -693593;  // 0001-01-01
constexpr double kLastDay = 2958465;   // 9999-12-31
constexpr int kLastYear = 9999;
constexpr int kYearsAheadOfShortYear = 50;

constexpr std::array kMonthNames = {"一月", "二月", "三月", "四月", "五月",   "六月",
                                    "七月", "八月", "九月", "十月", "十一月", "十二月"};
constexpr std::array kDayNames = {"日", "一", "二", "三", "四", "五", "六"};

struct TMoment {
    QDate Date;
    QTime Time;
};

// NaN counts as day 0, and a day beyond the range becomes the nearer end at midnight. The fraction
// is a distance from the whole day whatever the sign: -1.25 is day -1 at 06:00.
TMoment Split(TDateTime value) {
    const double days = std::isnan(value.Days) ? 0 : value.Days;
    double day = std::clamp(std::trunc(days), kFirstDay, kLastDay);
    std::int64_t time = day == std::trunc(days) ? std::llround(std::abs(days - day) * kMillisecondsPerDay) : 0;
    // Rounding to milliseconds can fill the whole day, which QTime cannot hold. The value then
    // becomes midnight of the next day, also below zero: -1.9999999999 gives day 0.
    if (time == kMillisecondsPerDay) {
        day = std::min(day + 1, kLastDay);
        time = 0;
    }
    return {QDate::fromJulianDay(kJulianDayOfEpoch + static_cast<std::int64_t>(day)),
            QTime::fromMSecsSinceStartOfDay(static_cast<int>(time))};
}

// Undoes Split. Before day 0 the time is subtracted, so day -1 at 06:00 gives -1.25; adding would
// give -0.75, which reads as day 0.
TDateTime Join(QDate date, QTime time) {
    const auto day = static_cast<double>(date.toJulianDay() - kJulianDayOfEpoch);
    const double fraction = static_cast<double>(time.msecsSinceStartOfDay()) / kMillisecondsPerDay;
    return {day < 0 ? day - fraction : day + fraction};
}

TText Padded(int number, int width) {
    std::string digits = std::to_string(number);
    digits.insert(0, std::max<std::ptrdiff_t>(width - std::ssize(digits), 0), '0');
    return TText::FromOwnedBytes(std::move(digits));
}

class TDateWriter {
public:
    // The whole picture is searched for am/pm beforehand, because the hour usually comes before
    // the marker.
    TDateWriter(const TText& picture, TDateTime value)
        : FScanner(picture.Bytes()),
          FValue(value),
          FParts(DecodeDateTime(value)),
          FTwelveHours(picture.Lower().Contains("am/pm")) {}

    TText Write() {
        TText out;
        while (!FScanner.AtEnd()) {
            const char letter = FScanner.Peek();
            if (FScanner.TakeWord("am/pm")) {
                out += FParts.Hour < 12 ? "AM" : "PM";
            } else if (std::string_view("ymdhnszct").find(letter) != std::string_view::npos) {
                // Literals do not end the state after an hour: in "yyyy-mm-dd hh:mm" the colon
                // leaves it set, so the first mm is the month and the second the minutes.
                out += Field(letter == 'm' && FAfterHour ? 'n' : letter, FScanner.TakeRun(letter));
                FAfterHour = letter == 'h';
            } else {
                out.AppendBytes(FScanner.TakeLiteral());
            }
        }
        return out;
    }

private:
    TText Field(char letter, int count) const {
        const int width = std::min(count, 2);
        switch (letter) {
            case 'y': return count <= 2 ? Padded(FParts.Year % 100, 2) : Padded(FParts.Year, 4);
            case 'm': return count <= 2 ? Padded(FParts.Month, width) : kMonthNames[FParts.Month - 1];
            case 'd': return count <= 2 ? Padded(FParts.Day, width) : DayName(count);
            // On the twelve-hour clock 0 and 12 both show as 12, and 13 gives (13 + 11) % 12 + 1 =
            // 1.
            case 'h': return Padded(FTwelveHours ? (FParts.Hour + 11) % 12 + 1 : FParts.Hour, width);
            case 'n': return Padded(FParts.Minute, width);
            case 's': return Padded(FParts.Second, width);
            case 'z': return Padded(FParts.Millisecond, count == 1 ? 1 : 3);
            // The pictures used for t and c hold neither letter themselves, so the nested call
            // goes no deeper. It keeps 24 hours even when the outer picture has am/pm.
            case 't': return count == 1 ? FormatDateTime("hh:nn", FValue) : TimeToStr(FValue);
            default: return DateTimeToStr(FValue);
        }
    }

    TText DayName(int count) const { return TText(count == 3 ? "周" : "星期") + kDayNames[DayOfWeek(FValue) - 1]; }

    TPictureScanner FScanner;
    TDateTime FValue;
    TDateParts FParts;
    bool FTwelveHours;
    bool FAfterHour = false;
};

/// A two-digit year lies within 50 years of today.
int FullYear(QStringView digits) {
    const int year = digits.toInt();
    if (digits.size() > 2) {
        return year;
    }
    const int latest = QDate::currentDate().year() + kYearsAheadOfShortYear - 1;
    // If the current year is 2024, latest is 2073: 73 gives 2073 - 0 = 2073, and 74 gives 2073 -
    // 99 = 1974.
    return latest - (latest - year) % 100;
}

TDateTime Required(const std::optional<TDateTime>& value, const TText& text, const TText& what) {
    if (!value) {
        throw EConvertError("'" + text + "'不是有效的" + what);
    }
    return *value;
}

}  // namespace

std::optional<TDateTime> TryEncodeDateTime(const TDateParts& parts) {
    // The year needs its own check, as QDate also accepts years before 1 and after 9999.
    if (parts.Year < 1 || parts.Year > kLastYear || !QDate::isValid(parts.Year, parts.Month, parts.Day) ||
        !QTime::isValid(parts.Hour, parts.Minute, parts.Second, parts.Millisecond)) {
        return std::nullopt;
    }
    return Join({parts.Year, parts.Month, parts.Day}, {parts.Hour, parts.Minute, parts.Second, parts.Millisecond});
}

TDateParts DecodeDateTime(TDateTime value) {
    const auto [date, time] = Split(value);
    TDateParts parts{.Hour = time.hour(), .Minute = time.minute(), .Second = time.second(), .Millisecond = time.msec()};
    date.getDate(&parts.Year, &parts.Month, &parts.Day);
    return parts;
}

int DayOfWeek(TDateTime value) {
    // Qt counts Monday as 1 and Sunday as 7, so Sunday gives 7 % 7 + 1 = 1 and Saturday 6 % 7 + 1
    // = 7.
    return Split(value).Date.dayOfWeek() % 7 + 1;
}

TDateTime Now() {
    // Date and time come from one reading of the clock, so midnight cannot fall between them.
    const QDateTime now = QDateTime::currentDateTime();
    return Join(now.date(), now.time());
}

TDateTime TimeOfDay() {
    return {std::fmod(Now().Days, 1)};
}

TDateTime Today() {
    return {std::trunc(Now().Days)};
}

TText FormatDateTime(const TText& picture, TDateTime value) {
    return picture.IsEmpty() ? DateTimeToStr(value) : TDateWriter(picture, value).Write();
}

TText DateToStr(TDateTime value) {
    return FormatDateTime("yyyy-mm-dd", value);
}

TText TimeToStr(TDateTime value) {
    return FormatDateTime("hh:nn:ss", value);
}

TText DateTimeToStr(TDateTime value) {
    return Split(value).Time == QTime(0, 0) ? DateToStr(value) : FormatDateTime("yyyy-mm-dd hh:nn:ss", value);
}

std::optional<TDateTime> TryStrToDateTime(const TText& text) {
    enum Group { Year = 1, Month, Day, Hour, Minute, Second, Fraction };
    static const QRegularExpression kForm(
        R"(^(?:(\d{1,4})[-/.年](\d{1,2})[-/.月](\d{1,2})日?(?: +|T|$))?(?:(\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:\.(\d+))?)?)?$)");
    const QString wide = text.Trimmed().Wide();
    const QRegularExpressionMatch match = kForm.match(wide);
    // Both halves of the form are optional, so an empty text would match and has to be refused
    // here.
    if (wide.isEmpty() || !match.hasMatch()) {
        return std::nullopt;
    }
    const auto number = [&match](Group group) { return match.capturedView(group).toInt(); };
    // Groups that took no part read as 0. The fraction is padded or cut to three digits: ".5"
    // gives 500 and ".1234" gives 123.
    TDateParts parts{.Hour = number(Hour),
                     .Minute = number(Minute),
                     .Second = number(Second),
                     .Millisecond = match.captured(Fraction).leftJustified(3, '0', true).toInt()};
    // Without a date the parts keep their default, 1899-12-30, which is day 0: "06:00" gives 0.25.
    if (match.hasCaptured(Year)) {
        parts.Year = FullYear(match.capturedView(Year));
        parts.Month = number(Month);
        parts.Day = number(Day);
    }
    return TryEncodeDateTime(parts);
}

TDateTime StrToDateTime(const TText& text) {
    return Required(TryStrToDateTime(text), text, "日期时间");
}

TDateTime StrToDate(const TText& text) {
    return {std::trunc(Required(TryStrToDateTime(text), text, "日期").Days)};
}

TDateTime StrToTime(const TText& text) {
    const double days = Required(TryStrToDateTime(text), text, "时间").Days;
    return {std::abs(days - std::trunc(days))};
}

}  // namespace qv
