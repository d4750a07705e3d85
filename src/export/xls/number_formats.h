// Translates the display formats of report cells into the number format language of spreadsheets. The two look alike
// but differ in grouping, in minutes and in which characters stand for themselves.
#pragma once

#include <QString>

namespace qv {

/// ",0.00" becomes "#,##0.00"; an empty picture stays empty.
QString TranslateNumberFormat(QStringView picture);

/// "hh:nn" becomes "hh:mm".
QString TranslateDateFormat(QStringView picture);

}  // namespace qv
