/*
 * Keeps the cell selection in step with the screen area that shows it. Cells added to FSelection
 * also widen FSelectionArea, and SelectionChanged then invalidates that area and fires
 * OnSelectChange. Nothing here shrinks the area, so it still covers cells that have just been
 * unselected and their marks get repainted. The remaining methods only derive answers from the
 * selection.
 */
#include <algorithm>

#include "model/grid/page_painter.h"
#include "model/grid/report_ctrl.h"
#include "model/report.h"

namespace qv {
namespace {

// Start corner for the minimum searches below: a smaller coordinate replaces it at the first
// comparison. It comes back as Left and Top when nothing is selected.
constexpr TPoint kBeyondAnyCell{999999, 9999999};

TRect Enclosing(const TRect& a, const TRect& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

}  // namespace

bool TQvReportCtrl::SelectCell(TQvReportCell* cell) {
    // A cell without a row is refused, because GetSelectionRange reads Line->Index of each
    // selected cell.
    if (!cell || !cell->Line || !FSelection.Add(*cell)) {
        return false;
    }
    AddToSelectionArea(*cell);
    SelectionChanged();
    return true;
}

bool TQvReportCtrl::UnselectCell(TQvReportCell* cell) {
    const bool removed = cell && FSelection.Remove(*cell);
    // Repaints and fires even when nothing was removed.
    SelectionChanged();
    return removed;
}

void TQvReportCtrl::SetSelection(const TQvCellList& cells) {
    // The argument may be the selection itself.
    const TQvCellList wanted = cells;  // NOLINT(performance-unnecessary-copy-initialization)
    FSelection.Clear();
    for (TQvReportCell* cell : wanted) {
        if (cell && cell->Line && FSelection.Add(*cell)) {
            AddToSelectionArea(*cell);
        }
    }
    SelectionChanged();
}

// One growing rectangle instead of a region with a piece per cell.
void TQvReportCtrl::AddToSelectionArea(const TQvReportCell& cell) {
    FSelectionArea = FSelectionArea.United(SelectionMarkRect(cell));
}

void TQvReportCtrl::SelectionChanged() {
    InvalidateRect(FSelectionArea);
    Fire(OnSelectChange, SelectedCells());
}

TQvReportCell* TQvReportCtrl::SingleSelectedCell() const {
    return SelectedCells().size() == 1 ? SelectedCells().front() : nullptr;
}

TQvCellList TQvReportCtrl::SelectedFreeCells() const {
    TQvCellList cells;
    for (const auto& view : FReport->Objects) {
        if (auto* cell = dynamic_cast<TQvReportCell*>(view.get()); cell && cell->Selected) {
            cells.push_back(cell);
        }
    }
    return cells;
}

bool TQvReportCtrl::NothingSelected(bool includeCells) const {
    return !(includeCells && HasSelectedCells()) &&
           std::ranges::none_of(FReport->Objects, [](const auto& view) { return view->Selected; });
}

// Bounds in column and row indexes, not page units. Cells at column 2, row 3 and column 4, row 1
// give {2, 1, 4, 3}.
TRect TQvReportCtrl::GetSelectionRange() const {
    TRect range{kBeyondAnyCell.X, kBeyondAnyCell.Y, 0, 0};
    for (const TQvReportCell* cell : SelectedCells()) {
        range = Enclosing(range, TRect::FromBounds(cell->ColIndex, cell->Line->Index, 0, 0));
    }
    return range;
}

TRect TQvReportCtrl::GetSelectionRect() const {
    // With nothing selected, Right and Bottom stay -1 and so lie before Left and Top.
    TRect extent{kBeyondAnyCell.X, kBeyondAnyCell.Y, -1, -1};
    for (const TQvReportCell* cell : SelectedCells()) {
        extent = Enclosing(extent, cell->CellRect);
    }
    return extent;
}

}  // namespace qv
