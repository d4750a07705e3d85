// The routines behind the standard functions. Each gets the values of its declared
// arguments. Lengths and positions count bytes, from 1.
#pragma once

#include <span>

#include "platform/variant.h"

namespace qv::routines {

using TArguments = std::span<const TVariant>;

TVariant Chr(TArguments args);
TVariant Ord(TArguments args);
// Takes the text, the first position and the number of bytes.
TVariant SubStr(TArguments args);
// Takes the first and the last position, both included.
TVariant SubStrByIndex(TArguments args);
TVariant StrRight(TArguments args);
TVariant StrLeft(TArguments args);
TVariant Upper(TArguments args);
TVariant Lower(TArguments args);
// Takes the text, the part to replace and its replacement.
TVariant StrReplace(TArguments args);
TVariant Space(TArguments args);
TVariant Len(TArguments args);
TVariant Trim(TArguments args);
TVariant Str(TArguments args);
TVariant QuotedStr(TArguments args);
// The part to look for comes first, then the text; 0 means not found.
TVariant Pos(TArguments args);

TVariant Int(TArguments args);
TVariant Round(TArguments args);
// The second argument is the number of decimal places, which may be negative.
TVariant RoundTo(TArguments args);
TVariant Floor(TArguments args);
TVariant Power(TArguments args);
TVariant NZ(TArguments args);
TVariant FloatToStr(TArguments args);
TVariant StrToFloat(TArguments args);
// The format comes before the value, as in FormatDate.
TVariant FormatFloat(TArguments args);
TVariant StrToInt(TArguments args);
TVariant IntToStr(TArguments args);
// The second argument fixes the number of digits.
TVariant NumToCnText(TArguments args);

TVariant Date(TArguments args);
TVariant Time(TArguments args);
TVariant Now(TArguments args);
TVariant StrToDate(TArguments args);
TVariant StrToDateTime(TArguments args);
TVariant StrToTime(TArguments args);
// A Null date has no text.
TVariant DateToStr(TArguments args);
TVariant DateTimeToStr(TArguments args);
TVariant TimeToStr(TArguments args);
TVariant FormatDate(TArguments args);
// This routine and the three after it return Null for a Null date.
TVariant TimeOf(TArguments args);
TVariant DayOf(TArguments args);
TVariant MonthOf(TArguments args);
TVariant YearOf(TArguments args);
TVariant EnCodeDate(TArguments args);
// The differences are the second date minus the first, and Null when either is Null.
TVariant MonthDiff(TArguments args);
TVariant YearDiff(TArguments args);
TVariant DayDiff(TArguments args);
// 1 is Sunday and 7 is Saturday.
TVariant DayOfWeek(TArguments args);
TVariant DayOfWeekName(TArguments args);

TVariant GetCMoney(TArguments args);
TVariant AppPath(TArguments args);
TVariant Random(TArguments args);
TVariant GetMachineName(TArguments args);
// Takes the condition, the value for 1 and the value for anything else.
TVariant Iif(TArguments args);
TVariant IsNull(TArguments args);
TVariant ValIsNull(TArguments args);
TVariant ShowValue(TArguments args);

}  // namespace qv::routines
