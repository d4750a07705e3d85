// How a report cell shows in a workbook.
#pragma once

#include "export/xls/range.h"
#include "platform/graphics/picture.h"

namespace qv {

class TQvReportCell;

/// Fill, alignment and borders, which every kind of cell has.
void CopyCellLook(const TQvReportCell& cell, TQvXLSRange& range);

/// Value, number format, wrapping and font. An empty cell holds one space. With `formattedText` a number also keeps
/// its text as the report shows it, for a writer that cannot apply formats.
void CopyCellText(const TQvReportCell& cell, TQvXLSRange& range, bool formattedText);

/// A drawing of the cell's content, or with `sourcePicture` a picture cell's own picture; empty when there is nothing
/// to show.
TPicture PictureOfCell(TQvReportCell& cell, bool sourcePicture);

}  // namespace qv
