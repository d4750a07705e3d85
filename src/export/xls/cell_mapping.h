// How a report cell shows in a workbook.
#pragma once

#include "export/xls/range.h"
#include "export/xls/worksheet.h"
#include "platform/geometry.h"
#include "platform/graphics/picture.h"

namespace qv {

class TQvReportCell;

/// Fill, alignment and borders, which every kind of cell has.
void CopyCellLook(const TQvReportCell& cell, TQvXLSLook& look);

/// The value into the range, and number format, wrapping and font into its look. An empty cell holds one space. With
/// `formattedText` a number also keeps its text as the report shows it, for a writer that cannot apply formats.
void CopyCellText(const TQvReportCell& cell, TQvXLSRange& range, TQvXLSLook& look, bool formattedText);

/// A drawing of the cell's content, or with `sourcePicture` a picture cell's own picture; empty when there is nothing
/// to show.
TPicture PictureOfCell(TQvReportCell& cell, bool sourcePicture);

/// What the cell's borders take from each side of its rectangle, in pixels.
TRect BorderInsets(const TQvReportCell& cell);

/// Moves a picture that covers a cell's range in by the cell's border insets and takes its frame away, so that the
/// borders stay in sight around it as on the page. The sheet's columns and rows must have their final sizes.
void FitInsideBorders(const TRect& insets, const TQvXLSWorksheet& sheet, TQvImage& image);

}  // namespace qv
