// Small facts about the place of grid cells that the control's commands share.
#pragma once

#include "model/cell.h"

namespace qv {

inline int CellRight(const TQvReportCell& cell) {
    return cell.CellLeft + cell.CellWidth;
}

/// The cell that shows in this cell's place: its master, or else itself.
inline TQvReportCell& MasterOf(TQvReportCell& cell) {
    return cell.OwnerCell() ? *cell.OwnerCell() : cell;
}

/// Like TRect::Contains, but with the right and bottom edges, on which a cell's lines lie.
constexpr bool Touches(const TRect& rect, TPoint point) {
    return point.X >= rect.Left && point.X <= rect.Right && point.Y >= rect.Top && point.Y <= rect.Bottom;
}

}  // namespace qv
