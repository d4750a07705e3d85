// Dates and times as day numbers, and their texts. The forms are the Chinese ones whatever the process locale.
#pragma once

#include <optional>

#include "platform/text.h"

namespace qv {

/// Days since 30 December 1899; the fraction is the time of day, also for the negative days before it.
struct TDateTime {
    double Days = 0;

    friend constexpr auto operator<=>(TDateTime, TDateTime) = default;
};

struct TDateParts {
    int Year = 1899;
    int Month = 12;
    int Day = 30;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
};

/// Nothing when the parts name no moment of the years 1 to 9999.
std::optional<TDateTime> TryEncodeDateTime(const TDateParts& parts);
/// A value outside the years 1 to 9999 gives the nearer end of that range.
TDateParts DecodeDateTime(TDateTime value);
/// 1 for Sunday to 7 for Saturday.
int DayOfWeek(TDateTime value);

TDateTime Now();
TDateTime Today();
/// The present time on day 0.
TDateTime TimeOfDay();

/// Formats by a picture, letters in any case: yy yyyy, m mm mmm mmmm, d dd ddd dddd, h hh, n nn, s ss, z zzz, am/pm,
/// c, t and tt. An m right after an hour means minutes; quoted and all other characters stand for themselves.
TText FormatDateTime(const TText& picture, TDateTime value);
/// "2003-07-18"
TText DateToStr(TDateTime value);
/// "12:01:00"
TText TimeToStr(TDateTime value);
/// Date and time; only the date at midnight.
TText DateTimeToStr(TDateTime value);

/// Reads year, month and day (split by "-", "/", "." or 年月日), a time h:m[:s[.ms]], or both.
std::optional<TDateTime> TryStrToDateTime(const TText& text);
// These raise EConvertError.
TDateTime StrToDateTime(const TText& text);
TDateTime StrToDate(const TText& text);
TDateTime StrToTime(const TText& text);

}  // namespace qv
