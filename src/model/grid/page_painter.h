// Draws a report page as the grid control shows it: for the designer with all design marks, or as on paper.
#pragma once

#include "model/cell.h"

namespace qv {

/// The strip left of the left margin in which the designer numbers the rows.
inline constexpr int kRowMarkerWidth = 22;

struct TPageLook {
    TSize Extent;  ///< the paper, or more where the grid reaches beyond it
    TRect Area;    ///< what lies outside need not be drawn
    bool ViewMode = false;
    bool ShowObjects = false;
};

void PaintPage(TCanvas& canvas, TQvReport& page, const TQvCellList& selection, const TPageLook& look);

/// What selecting a grid cell changes on the screen: the cell and the number of its row.
TRect SelectionMarkRect(const TQvReportCell& cell);

}  // namespace qv
