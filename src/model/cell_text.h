// The plain text of a cell, measured and drawn by the same rules. A cell with character or line spacing breaks its
// own lines; any other leaves that to the canvas.
#pragma once

#include <QStringView>

#include "platform/geometry.h"

namespace qv {

class TCanvas;
class TQvReportCell;

/// The height of the cell's display text, at least one line, in a rectangle `width` wide.
int MeasureCellText(const TQvReportCell& cell, int width);
/// Draws a text in the cell's font, colour, alignment and spacing.
void DrawCellText(const TQvReportCell& cell, TCanvas& canvas, QStringView text, const TRect& rect);

/// The text without the blanks and control characters at its end.
QStringView WithoutTrailingBlanks(QStringView text);

}  // namespace qv
