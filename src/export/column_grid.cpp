/*
 * Collects the distinct cell edges of the added pages in one sorted list and finds a cell's
 * columns by binary search in it. Pages must be added before spans are asked for, because a new
 * edge shifts later columns.
 */
#include "export/column_grid.h"

#include <algorithm>

#include "export/export.h"
#include "model/report.h"

namespace qv {

void TColumnGrid::AddEdges(const TQvReport& page) {
    for (const TQvReportLine* row : ShownRows(page)) {
        for (const auto& cell : row->Cells) {
            AddEdge(cell->CellRect.Left);
            AddEdge(cell->CellRect.Right);
        }
    }
}

void TColumnGrid::AddEdge(int x) {
    const auto place = std::ranges::lower_bound(FEdges, x);
    if (place == FEdges.end() || *place != x) {
        FEdges.insert(place, x);
    }
}

TColumnSpan TColumnGrid::SpanOf(const TQvReportCell& cell) const {
    const auto left = std::ranges::lower_bound(FEdges, cell.CellRect.Left);
    // With edges 0, 50 and 100, a cell from 0 to 100 finds positions 0 and 3, so 3 - 0 - 1 = 2
    // columns. A cell from 50 to 50 finds 1 and 2, so none.
    const auto pastRight = std::ranges::upper_bound(FEdges, cell.CellRect.Right);
    return {static_cast<int>(left - FEdges.begin()), std::max(static_cast<int>(pastRight - left) - 1, 0)};
}

}  // namespace qv
