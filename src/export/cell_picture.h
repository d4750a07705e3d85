// Cells as pictures, for formats that cannot draw a chart or a barcode themselves.
#pragma once

#include <QImage>

#include "platform/color.h"
#include "platform/geometry.h"

namespace qv {

class TQvReportCell;

/// The content of the cell, without its frame, drawn on the background, with `spare` more pixels to its right and
/// below.
QImage DrawCellImage(TQvReportCell& cell, TSize size, int spare = 0, TColor background = kColorWhite);

}  // namespace qv
