// Translates the display formats of report cells into the number format language of spreadsheets. The two look alike
// but differ in grouping, in minutes, in names and in which characters stand for themselves.
#pragma once

#include <optional>

#include <QString>

namespace qv {

/// ",0.00" becomes "#,##0.00"; an empty picture stays empty.
QString TranslateNumberFormat(QStringView picture);

/// The codes that show the date and time `value` as the picture shows it: "hh:nn" becomes "hh:mm". None where no
/// codes can, as for the names of days and months or for minutes without an hour before them or seconds after them.
std::optional<QString> TranslateDateFormat(QStringView picture, double value);

}  // namespace qv
