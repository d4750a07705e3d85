// The selected cells of a grid, and the outline around them. Neither type owns a cell.
#pragma once

#include <map>
#include <unordered_set>

#include "model/cell.h"

namespace qv {

/// Keeps the cells in the order of their selection, and their Selected flags in step.
class TCellSelection {
public:
    const TQvCellList& Cells() const { return FCells; }
    bool Contains(const TQvReportCell* cell) const { return FMembers.contains(cell); }

    // Both answer whether anything changed.
    bool Add(TQvReportCell& cell);
    bool Remove(const TQvReportCell& cell);
    void Clear();

private:
    TQvCellList FCells;
    std::unordered_set<const TQvReportCell*> FMembers;
};

/// Tells which sides of a set of grid cells face outwards: the ends of each row, the top of the highest row and the
/// bottom of the lowest.
class TSelectionOutline {
public:
    explicit TSelectionOutline(const TQvCellList& cells);

    /// The cell is one of the set.
    bool IsOuter(const TQvReportCell& cell, TQvSide side) const;
    bool HasRow(int rowIndex) const { return FRows.contains(rowIndex); }

private:
    struct TSpan {
        int First;
        int Last;
    };

    std::map<int, TSpan> FRows;  // cell indexes by row index
};

}  // namespace qv
