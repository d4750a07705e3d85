// Cells as pictures, for formats that cannot draw a chart or a barcode themselves.
#pragma once

#include <QImage>

#include "platform/geometry.h"

namespace qv {

class TQvReportCell;

/// The content of the cell, without its frame, drawn on white.
QImage DrawCellImage(TQvReportCell& cell, TSize size);

}  // namespace qv
