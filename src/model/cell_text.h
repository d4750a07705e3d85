// The plain text of a cell, measured and drawn by the same rules. A cell with character or line spacing breaks its
// own lines; any other leaves that to the canvas.
#pragma once

#include <vector>

#include <QString>
#include <QStringView>

#include "platform/geometry.h"
#include "platform/graphics/font.h"

namespace qv {

class TCanvas;
class TQvReportCell;

/// The height of the cell's display text, at least one line, in a rectangle `width` wide.
int MeasureCellText(const TQvReportCell& cell, int width);
/// Draws a text in the cell's font, colour, alignment and spacing.
void DrawCellText(const TQvReportCell& cell, TCanvas& canvas, QStringView text, const TRect& rect);

/// What DrawCellText shows of a text in a rectangle: the font that it draws in, and the lines that begin inside the
/// rectangle, of which the last can be cut across by its bottom.
struct TShownLines {
    TLogFont Font;
    std::vector<QString> Lines;
};
TShownLines ShownCellLines(const TQvReportCell& cell, QStringView text, const TRect& rect);

/// The text without the blanks and control characters at its end.
QStringView WithoutTrailingBlanks(QStringView text);

}  // namespace qv
