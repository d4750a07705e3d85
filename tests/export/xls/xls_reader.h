// Judges .xls files with readers that we did not write.
#pragma once

#include <QString>

namespace qv::test {

/// Runs Python code over the file and returns what it printed. The code finds `book` and its first `sheet` (xlrd),
/// `xf(row, col)` of that sheet, the bytes of the workbook `stream`, its `records` as (position, id, body),
/// `bodies(id)` and `unpack`.
QString ReadXls(const QString& path, const QString& code);

}  // namespace qv::test
