#include <algorithm>
#include <unordered_set>
#include <utility>

#include "model/grid/cell_shaping.h"
#include "model/grid/report_ctrl.h"
#include "model/report.h"

namespace qv {
namespace {

/// (column, row)
TPoint PositionOf(const TQvReportCell& cell) {
    return {cell.ColIndex, cell.Line->Index};
}

TPoint FirstPosition(const TQvCellList& cells) {
    return PositionOf(**std::ranges::min_element(
        cells, {}, [](const auto* cell) { return std::pair(cell->Line->Index, cell->ColIndex); }));
}

void GrowToHold(TQvReport& page, TPoint position) {
    while (page.RowCount() <= position.Y) {
        page.AddRow();
    }
    TQvReportLine& row = *page.Rows[position.Y];
    while (!row.Cells.empty() && row.CellCount() <= position.X) {
        AppendCellLikeLast(row);
    }
}

/// Answers the cell that then stands in the target's place, which keeps its part in a merge.
TQvReportCell& PasteCell(const TQvReportCell& source, TQvReportCell& target) {
    target.ClearContent();  // or the change of kind would calculate the old text, which may fail
    TQvReportCell& pasted = *target.Line->ReplaceCell(target.ColIndex, source.Class());
    pasted.AssignCell(source, {.WithText = true, .KeepGeometry = true});
    if (pasted.GetFloat() != source.GetFloat()) {
        pasted.SetFloat(source.GetFloat());  // the number of a numeric or date cell is no part of the copy
    }
    pasted.MinHeight = source.MinHeight;
    SetMergeWidth(pasted, source.CellWidth);
    return pasted;
}

void EmptyCell(TQvReportCell& cell) {
    cell.ClearContent();
    cell.Line->ReplaceCell(cell.ColIndex, TQvReportCell::kClass);
}

}  // namespace

/// Those that still stand in a grid, of this page or of another.
TQvCellList TQvReportCtrl::CopiedCells() const {
    TQvCellList cells;
    for (const TWeakRef<TQvReportCell>& cell : FCopiedCells) {
        if (cell && cell->Line && cell->Line->Report) {
            cells.push_back(cell.Get());
        }
    }
    return cells;
}

bool TQvReportCtrl::CanPaste() const {
    return !CopiedCells().empty();
}

void TQvReportCtrl::CopySelection() {
    if (CanCopy()) {
        FCopiedCells.assign(SelectedCells().begin(), SelectedCells().end());
        FCutPending = false;
    }
}

void TQvReportCtrl::CutSelection() {
    if (CanCopy()) {
        CopySelection();
        FCutPending = true;
    }
}

void TQvReportCtrl::Paste() {
    const TQvCellList sources = CopiedCells();
    if (sources.empty() || !HasSelectedCells()) {
        return;
    }
    const std::unordered_set<const TQvReportCell*> copied(sources.begin(), sources.end());
    const TPoint offset = PositionOf(*SelectedCells().front()) - FirstPosition(sources);
    const bool grow = SingleSelectedCell() != nullptr;

    TQvCellList pasted;
    for (TQvReportCell* source : sources) {
        const TPoint position = PositionOf(*source) + offset;
        if (grow && position.X >= 0) {
            GrowToHold(*FReport, position);
        }
        TQvReportCell* target = FReport->GetCell(position.Y, position.X);
        // A covered cell shows nothing: what was cut would be lost in it.
        if (!target || target->OwnerCell() || copied.contains(target) || !(grow || IsSelected(target))) {
            continue;
        }
        pasted.push_back(&PasteCell(*source, *target));
        if (FCutPending) {
            EmptyCell(*source);
        }
    }
    if (FCutPending) {
        ClearLocalClipboard();
    }
    RelayoutGrid();
    SetSelection(pasted);
}

}  // namespace qv
