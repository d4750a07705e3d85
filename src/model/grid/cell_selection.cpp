/*
 * Holds the selection twice, as a list in order of selection and as a hash set for quick lookups,
 * and updates both together with each cell's Selected flag. The outline is worked out once from a
 * list of cells, so it does not follow later changes of the selection.
 */
#include "model/grid/cell_selection.h"

#include <algorithm>

#include "model/line.h"

namespace qv {

bool TCellSelection::Add(TQvReportCell& cell) {
    if (!FMembers.insert(&cell).second) {
        return false;
    }
    FCells.push_back(&cell);
    cell.Selected = true;
    return true;
}

bool TCellSelection::Remove(const TQvReportCell& cell) {
    if (FMembers.erase(&cell) == 0) {
        return false;
    }
    const auto position = std::ranges::find(FCells, &cell);
    (*position)->Selected = false;
    FCells.erase(position);
    return true;
}

void TCellSelection::Clear() {
    for (TQvReportCell* cell : FCells) {
        cell->Selected = false;
    }
    FCells.clear();
    FMembers.clear();
}

TSelectionOutline::TSelectionOutline(const TQvCellList& cells) {
    for (const TQvReportCell* cell : cells) {
        // The first cell met in a row opens the span and later ones widen it: indexes 4, 2 and 3
        // give 2 to 4. Gaps within a span are not recorded.
        TSpan& span = FRows.try_emplace(cell->Line->Index, TSpan{cell->ColIndex, cell->ColIndex}).first->second;
        span = {std::min(span.First, cell->ColIndex), std::max(span.Last, cell->ColIndex)};
    }
}

bool TSelectionOutline::IsOuter(const TQvReportCell& cell, TQvSide side) const {
    const int row = cell.Line->Index;
    switch (side) {
        // at() throws for a row that has no cell in the set.
        case TQvSide::Left: return cell.ColIndex == FRows.at(row).First;
        case TQvSide::Right: return cell.ColIndex == FRows.at(row).Last;
        case TQvSide::Top: return row == FRows.begin()->first;
        case TQvSide::Bottom: return row == FRows.rbegin()->first;
    }
    return false;
}

}  // namespace qv
