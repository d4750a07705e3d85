// The dragging of a row's bottom edge or of a column's right edge. Only a guide line follows the mouse; the grid
// changes at the end. A drag refers to cells that it does not own and must be dropped when any cell is freed.
#pragma once

#include <memory>

#include "model/grid/cell_selection.h"

namespace qv {

class TEdgeDrag {
public:
    virtual ~TEdgeDrag() = default;

    /// Moves the guide as near to the point as the limits allow.
    virtual void MoveTo(TPoint point) = 0;
    /// The guide runs from the top-left to the bottom-right corner of this.
    virtual TRect Guide() const = 0;
    /// Puts the edge on the guide and leaves the layout to the caller. False, with nothing changed, when that would
    /// tear a merge.
    virtual bool Apply() = 0;
};

/// `extent` is the size of the control. The row of a merge is its lowest.
std::unique_ptr<TEdgeDrag> DragRowEdge(TQvReportCell& cell, TSize extent);

/// The edge moves in every row that has it or, when it borders on the selection, only along the selection. Unless it
/// moves in all rows or `shiftFollowing` is set, a cell to its right gives or takes the difference.
std::unique_ptr<TEdgeDrag> DragColumnEdge(TQvReportCell& cell, TSize extent, const TCellSelection& selection,
                                          bool shiftFollowing);

}  // namespace qv
