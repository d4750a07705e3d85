/*
 * Merges runs of equal texts down a column under their topmost cell. Columns go from left to
 * right, because a WithinLeftBlock cell reads the cover that earlier columns have just received.
 * Growing cells are pinned to their heights before the first merge, and the rows are updated
 * before and after the work.
 */
#include "model/styles/auto_merge.h"

#include <algorithm>

#include "model/report.h"

namespace qv {

namespace {

bool MergesAutomatically(const TQvReportCell& cell) {
    return cell.AutoMerge != TQvAutoMerge::None;
}

TQvRowList::const_iterator FirstAutoMergeRow(const TQvReport& page) {
    return std::ranges::find_if(page.Rows, [](const auto& row) {
        return std::ranges::any_of(row->Cells, [](const auto& cell) { return MergesAutomatically(*cell); });
    });
}

/// A covered cell no longer asks for the height of its text.
void PinRowHeights(TQvReport& page) {
    for (const auto& row : page.Rows) {
        for (const auto& cell : row->Cells) {
            if (cell->WrapMode == TQvWrapMode::Grow) {
                cell->WrapMode = TQvWrapMode::Uncontrolled;
                // A minimum of 20 with a required height of 35 becomes 35; a larger minimum stays.
                cell->MinHeight = std::max(cell->MinHeight, cell->RequiredHeight);
            }
        }
    }
}

bool HasSameEdges(const TQvReportCell& a, const TQvReportCell& b) {
    return a.CellLeft == b.CellLeft && a.CellWidth == b.CellWidth;
}

/// False where a new merged block begins in the nearest auto-merge column to the left.
bool ContinuesLeftBlock(const TQvReportCell& cell) {
    for (int column = cell.ColIndex - 1; column >= 0; --column) {
        if (const TQvReportCell* left = cell.Line->GetCell(column); MergesAutomatically(*left)) {
            // A covered cell carries on the block above it; one without an owner heads a block or
            // stands alone.
            return left->OwnerCell() != nullptr;
        }
    }
    return true;
}

bool CanJoinRun(const TQvReportCell& cell, const TQvReportCell& start) {
    return MergesAutomatically(cell) && cell.Line->CellCount() == start.Line->CellCount() &&
           (cell.AutoMerge != TQvAutoMerge::WithinLeftBlock || ContinuesLeftBlock(cell));
}

void AutoMergeColumn(TQvReport& page, TQvReportCell& start) {
    TQvReportCell* head = &start;
    QString text = start.GetValueText();
    for (int row = start.Line->Index + 1; row < page.RowCount(); ++row) {
        TQvReportCell* const cell = page.GetCell(row, start.ColIndex);
        if (!cell || !HasSameEdges(*cell, start)) {
            // Without a head the next row with the same edges starts afresh, so no block spans the
            // gap.
            head = nullptr;
            continue;
        }
        QString value = cell->GetValueText();
        // A cell that cannot join becomes the next head: A, a, B, B gives two blocks of two.
        if (!head || !CanJoinRun(*cell, start) || value.compare(text, Qt::CaseInsensitive) != 0) {
            head = cell;
            text = std::move(value);
        } else if (head->OwnerCell()) {
            // A head that is itself covered takes in no cells, so the next equal cell replaces it.
            head = cell;
        } else if (!cell->OwnerCell()) {
            // A cell that already has an owner is passed over, and the run goes on below it.
            head->AddCoveredCell(cell);
        }
    }
}

}  // namespace

bool HasAutoMergeCells(const TQvReport& page) {
    return FirstAutoMergeRow(page) != page.Rows.end();
}

void MergeEqualCells(TQvReport& page) {
    const auto firstRow = FirstAutoMergeRow(page);
    if (firstRow == page.Rows.end()) {
        return;
    }
    page.UpdateAllRows();
    PinRowHeights(page);
    for (const auto& cell : (*firstRow)->Cells) {
        if (MergesAutomatically(*cell)) {
            AutoMergeColumn(page, *cell);
        }
    }
    page.UpdateAllRows();
}

}  // namespace qv
