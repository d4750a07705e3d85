// The CSS that shows the fonts, cell formats and pictures of a worksheet.
#pragma once

#include <QString>

#include "export/xls/worksheet.h"

namespace qv {

QString FontDeclaration(const TQvXLSFont& font);
/// Borders, background and alignment.
QString CellDeclaration(const TQvXLSLook& look);
QString PictureStyle(const TQvImage& image);

}  // namespace qv
